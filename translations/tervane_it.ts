<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Calcolatrice di umidità relativa</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Umidità relativa della stessa aria a un’altra temperatura e il suo punto di rugiada</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>umidità;punto di rugiada;psicrometria;temperatura;Celsius;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Umidità relativa della stessa aria a un’altra temperatura</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane è una piccola calcolatrice di umidità relativa. Indicate la temperatura di una massa d’aria, una o due umidità relative che l’aria ha a quella temperatura e una seconda temperatura: Tervane mostra, per ciascuna umidità, l’umidità relativa che la stessa aria ha alla seconda temperatura.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Trova anche il punto di rugiada dell’aria e lavora in Celsius, Fahrenheit, Kelvin o Rankine. La pressione di vapore saturo sull’acqua viene dall’equazione di Goff-Gratch. Finestre con cursori impostano le temperature e le umidità e ricalcolano mentre si spostano.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La finestra principale con l’aria predefinita</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane richiede Windows 10 o versioni successive.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Disinstalla Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Non è un numero</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>Numero troppo grande per il calcolo</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Nessun risultato: un campo necessario non è leggibile</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Nessun risultato: troppo grande per un numero intero</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Doppio clic per i cursori</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Prima temperatura</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Unità della prima temperatura</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Seconda temperatura</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Unità della seconda temperatura</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Prima umidità</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Unità della prima umidità</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Freccia verso le umidità alla seconda temperatura</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Prima umidità alla seconda temperatura</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Unità del primo risultato</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Seconda umidità</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Unità della seconda umidità</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Seconda umidità alla seconda temperatura</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Unità del secondo risultato</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Rugiada</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>Questo desktop non consente a un programma di tenere la sua finestra sopra le altre</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>Questo desktop non consente a un programma di cambiare l’opacità della sua finestra</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Opacità della finestra principale</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Prima umidità</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Seconda umidità</translation>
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
        <translation>Prima temperatura</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Prima temperatura nell’altra scala</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Seconda temperatura</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Seconda temperatura nell’altra scala</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>Scala di temperatura</translation>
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
        <translation>Dal team di Tervane</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Fai clic per visitare il profilo web dell’autore</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Collegamento alla pagina web dell’autore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>Versione %1</translation>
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
        <translation>F4 apre la finestra «%1»</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Apri la finestra «%1»</translation>
    </message>
</context>
</TS>
