<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Kalkylator för relativ fuktighet</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Relativ fuktighet för samma luft vid en annan temperatur, och dess daggpunkt</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>fuktighet;luftfuktighet;daggpunkt;psykrometri;temperatur;Celsius;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Relativ fuktighet för samma luft vid en annan temperatur</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane är en liten kalkylator för relativ fuktighet. Ange temperaturen hos en luft, en eller två relativa fuktigheter som luften har vid den temperaturen och en andra temperatur: Tervane visar för varje fuktighet den relativa fuktighet som samma luft har vid den andra temperaturen.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Tervane hittar också luftens daggpunkt och räknar i Celsius, Fahrenheit, Kelvin eller Rankine. Mättnadsångtrycket över vatten kommer från Goff–Gratch-ekvationen. Fönster med reglage ställer in temperaturerna och fuktigheterna och räknar om medan de flyttas.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Huvudfönstret med sin förinställda luft</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane kräver Windows 10 eller senare.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Avinstallera Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Tomt</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Inte ett tal</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>För stort tal för beräkningen</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Inget resultat: ett fält som behövs kan inte läsas</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Inget resultat: för stort för ett heltal</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Dubbelklicka för reglagen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relativ fuktighet</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Första temperaturen</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Enhet för första temperaturen</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Andra temperaturen</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Enhet för andra temperaturen</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Första fuktigheten</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Enhet för första fuktigheten</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Pil till fuktigheterna vid den andra temperaturen</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Första fuktigheten vid den andra temperaturen</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Enhet för första resultatet</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Andra fuktigheten</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Enhet för andra fuktigheten</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Andra fuktigheten vid den andra temperaturen</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Enhet för andra resultatet</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Daggpunkt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>Det här skrivbordet låter inte ett program hålla sitt fönster överst</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>Det här skrivbordet låter inte ett program ändra sitt fönsters opacitet</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Huvudfönstrets opacitet</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Relativ fuktighet</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Första fuktigheten</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Andra fuktigheten</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Första temperaturen</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Första temperaturen i den andra skalan</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Andra temperaturen</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Andra temperaturen i den andra skalan</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>Temperaturskala</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>By the Tervane team</source>
        <translation>Av Tervane-teamet</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Klicka för att besöka upphovspersonens webbprofil</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Länk till upphovspersonens webbsida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>Version %1</translation>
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
        <translation>F4 öppnar fönstret ”%1”</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Öppna fönstret ”%1”</translation>
    </message>
</context>
</TS>
