<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Calculatrice d’humidité relative</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Humidité relative du même air à une autre température, et son point de rosée</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>humidité;point de rosée;psychrométrie;température;Celsius;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Humidité relative du même air à une autre température</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane est une petite calculatrice d’humidité relative. Indiquez la température d’un air, une ou deux humidités relatives de cet air à cette température, et une seconde température&#xa0;: Tervane affiche, pour chaque humidité, l’humidité relative du même air à la seconde température.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Il trouve aussi le point de rosée de l’air et travaille en Celsius, Fahrenheit, Kelvin ou Rankine. La pression de vapeur saturante au-dessus de l’eau est donnée par l’équation de Goff-Gratch. Des fenêtres à curseurs règlent les températures et les humidités et recalculent pendant qu’on les déplace.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La fenêtre principale avec son air par défaut</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane nécessite Windows 10 ou une version ultérieure.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Désinstaller Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Pas un nombre</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>Nombre trop grand pour le calcul</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Pas de résultat&#xa0;: un champ nécessaire est illisible</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Pas de résultat&#xa0;: trop grand pour un nombre entier</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Double-clic pour les curseurs</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Première température</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Unité de la première température</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Seconde température</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Unité de la seconde température</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Première humidité</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Unité de la première humidité</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Flèche vers les humidités à la seconde température</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Première humidité à la seconde température</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Unité du premier résultat</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Seconde humidité</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Unité de la seconde humidité</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Seconde humidité à la seconde température</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Unité du second résultat</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Rosée</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>Ce bureau ne permet pas à un programme de garder sa fenêtre au-dessus des autres</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>Ce bureau ne permet pas à un programme de changer l’opacité de sa fenêtre</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Opacité de la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Première humidité</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Seconde humidité</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Première température</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Première température dans l’autre échelle</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Seconde température</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Seconde température dans l’autre échelle</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>Échelle thermique</translation>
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
        <translation>Par l’équipe Tervane</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Cliquer pour visiter le profil web de l’auteur</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Lien vers la page web de l’auteur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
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
        <translation>%1&#xa0;: %2 %3</translation>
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
        <translation>F4 ouvre la fenêtre «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Ouvrir la fenêtre «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
</TS>
