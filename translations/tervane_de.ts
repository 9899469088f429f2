<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Rechner für relative Feuchte</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Relative Feuchte derselben Luft bei einer anderen Temperatur und ihr Taupunkt</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>Feuchte;Luftfeuchtigkeit;Taupunkt;Psychrometrie;Temperatur;Celsius;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Relative Feuchte derselben Luft bei einer anderen Temperatur</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane ist ein kleiner Rechner für die relative Feuchte. Geben Sie die Temperatur einer Luft an, eine oder zwei relative Feuchten, die diese Luft dabei hat, und eine zweite Temperatur: Tervane zeigt für jede Feuchte die relative Feuchte, die dieselbe Luft bei der zweiten Temperatur hat.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Tervane bestimmt auch den Taupunkt der Luft und rechnet in Celsius, Fahrenheit, Kelvin oder Rankine. Der Sättigungsdampfdruck über Wasser stammt aus der Goff-Gratch-Gleichung. Fenster mit Schiebereglern stellen die Temperaturen und Feuchten ein und rechnen beim Verschieben neu.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Das Hauptfenster mit seiner voreingestellten Luft</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane benötigt Windows 10 oder neuer.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Tervane deinstallieren</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>Zu große Zahl für die Berechnung</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Kein Ergebnis: Ein benötigtes Feld ist nicht lesbar</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Kein Ergebnis: zu groß für eine ganze Zahl</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Doppelklick öffnet die Schieberegler</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Erste Temperatur</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Einheit der ersten Temperatur</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Zweite Temperatur</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Einheit der zweiten Temperatur</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Erste Feuchte</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Einheit der ersten Feuchte</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Pfeil zu den Feuchten bei der zweiten Temperatur</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Erste Feuchte bei der zweiten Temperatur</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Einheit des ersten Ergebnisses</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Zweite Feuchte</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Einheit der zweiten Feuchte</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Zweite Feuchte bei der zweiten Temperatur</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Einheit des zweiten Ergebnisses</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, ihr Fenster über den anderen zu halten</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, die Deckkraft ihrer Fenster zu ändern</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Deckkraft des Hauptfensters</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Erste Feuchte</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Zweite Feuchte</translation>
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
        <translation>Erste Temperatur</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Erste Temperatur in der Vergleichsskala</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Zweite Temperatur</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Zweite Temperatur in der Vergleichsskala</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Vom Tervane-Team</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Klicken, um das Webprofil des Autors zu öffnen</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Link zur Webseite des Autors</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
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
        <translation>F4 öffnet das Fenster „%1“</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Fenster „%1“ öffnen</translation>
    </message>
</context>
</TS>
