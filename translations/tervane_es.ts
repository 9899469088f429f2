<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Calculadora de humedad relativa</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Humedad relativa del mismo aire a otra temperatura y su punto de rocío</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>humedad;punto de rocío;psicrometría;temperatura;Celsius;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Humedad relativa del mismo aire a otra temperatura</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane es una pequeña calculadora de humedad relativa. Indique la temperatura de un aire, una o dos humedades relativas que ese aire tiene a esa temperatura y una segunda temperatura: Tervane muestra, para cada humedad, la humedad relativa que el mismo aire tiene a la segunda temperatura.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>También halla el punto de rocío del aire y trabaja en Celsius, Fahrenheit, Kelvin o Rankine. La presión de vapor de saturación sobre el agua se obtiene de la ecuación de Goff-Gratch. Unas ventanas con deslizadores fijan las temperaturas y las humedades y recalculan mientras se mueven.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La ventana principal con su aire predeterminado</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane necesita Windows 10 o posterior.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Desinstalar Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>No es un número</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>Número demasiado grande para el cálculo</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Sin resultado: no se puede leer un campo necesario</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Sin resultado: demasiado grande para un número entero</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Doble clic para los deslizadores</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Primera temperatura</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Unidad de la primera temperatura</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Segunda temperatura</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Unidad de la segunda temperatura</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Primera humedad</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Unidad de la primera humedad</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Flecha hacia las humedades a la segunda temperatura</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Primera humedad a la segunda temperatura</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Unidad del primer resultado</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Segunda humedad</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Unidad de la segunda humedad</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Segunda humedad a la segunda temperatura</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Unidad del segundo resultado</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Rocío</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>Este escritorio no permite que un programa mantenga su ventana sobre las demás</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>Este escritorio no permite que un programa cambie la opacidad de su ventana</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Opacidad de la ventana principal</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Primera humedad</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Segunda humedad</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Primera temperatura</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Primera temperatura en la otra escala</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Segunda temperatura</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Segunda temperatura en la otra escala</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>Escala térmica</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>Rankine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>By the Tervane team</source>
        <translation>Por el equipo de Tervane</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Haga clic para visitar el perfil web del autor</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Enlace a la página web del autor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>platform::Label</name>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader reads for a value: its name, the value and its unit (59 %).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is what a value is, %2 why it is blank.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>platform::TextBox</name>
    <message>
        <source>%1. %2</source>
        <extracomment>A field&apos;s tip when it is marked: %1 says what is wrong, %2 is its usual tip.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>F4 opens the %1 window</source>
        <extracomment>%1 is the name of a slider window, such as Temperature.</extracomment>
        <translation>F4 abre la ventana «%1»</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Abrir la ventana «%1»</translation>
    </message>
</context>
</TS>
