<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Kalkulator wilgotności względnej</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Wilgotność względna tego samego powietrza w innej temperaturze i jego punkt rosy</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>wilgotność;punkt rosy;psychrometria;temperatura;Celsjusz;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Wilgotność względna tego samego powietrza w innej temperaturze</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane to mały kalkulator wilgotności względnej. Podaj temperaturę powietrza, jedną lub dwie wilgotności względne, jakie to powietrze ma w tej temperaturze, oraz drugą temperaturę: Tervane pokaże dla każdej wilgotności wilgotność względną tego samego powietrza w drugiej temperaturze.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Wyznacza też punkt rosy powietrza i działa w skalach Celsjusza, Fahrenheita, Kelvina i Rankine’a. Ciśnienie pary nasyconej nad wodą pochodzi z równania Goffa-Gratcha. Okna z suwakami ustawiają temperatury i wilgotności i przeliczają wynik podczas przesuwania.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Okno główne z domyślnym powietrzem</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane wymaga systemu Windows 10 lub nowszego.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Odinstaluj Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Puste</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>To nie jest liczba</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>Liczba zbyt duża do obliczeń</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Brak wyniku: nie można odczytać potrzebnego pola</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Brak wyniku: za duży na liczbę całkowitą</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Kliknij dwukrotnie, aby otworzyć suwaki</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Pierwsza temperatura</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Jednostka pierwszej temperatury</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Druga temperatura</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Jednostka drugiej temperatury</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Pierwsza wilgotność</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Jednostka pierwszej wilgotności</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Strzałka do wilgotności w drugiej temperaturze</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Pierwsza wilgotność w drugiej temperaturze</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Jednostka pierwszego wyniku</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Druga wilgotność</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Jednostka drugiej wilgotności</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Druga wilgotność w drugiej temperaturze</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Jednostka drugiego wyniku</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>To środowisko nie pozwala programom utrzymywać okna nad innymi</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>To środowisko nie pozwala programom zmieniać krycia ich okien</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Krycie okna głównego</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Pierwsza wilgotność</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Druga wilgotność</translation>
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
        <translation>Pierwsza temperatura</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Pierwsza temperatura w skali porównawczej</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Druga temperatura</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Druga temperatura w skali porównawczej</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>Skala temperatury</translation>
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
        <translation>Zespół Tervane</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Kliknij, aby odwiedzić profil autora w sieci</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Łącze do strony autora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>Wersja %1</translation>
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
        <translation>F4 otwiera okno „%1”</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Otwórz okno „%1”</translation>
    </message>
</context>
</TS>
