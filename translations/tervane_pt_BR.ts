<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>Calculadora de umidade relativa</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>Umidade relativa do mesmo ar em outra temperatura e seu ponto de orvalho</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>umidade;ponto de orvalho;psicrometria;temperatura;Celsius;Fahrenheit;Kelvin;Rankine;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Umidade relativa do mesmo ar em outra temperatura</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>O Tervane é uma pequena calculadora de umidade relativa. Informe a temperatura de um ar, uma ou duas umidades relativas que esse ar tem nessa temperatura e uma segunda temperatura: o Tervane mostra, para cada umidade, a umidade relativa que o mesmo ar tem na segunda temperatura.</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Ele também encontra o ponto de orvalho do ar e trabalha em Celsius, Fahrenheit, Kelvin ou Rankine. A pressão de vapor de saturação sobre a água vem da equação de Goff-Gratch. Janelas com controles deslizantes ajustam as temperaturas e as umidades e recalculam enquanto se movem.</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>A janela principal com seu ar padrão</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>O Tervane requer o Windows 10 ou posterior.</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Desinstalar o Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Não é um número</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>Número grande demais para o cálculo</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>Sem resultado: um campo necessário não pode ser lido</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>Sem resultado: grande demais para um número inteiro</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>Clique duas vezes para os controles</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>Primeira temperatura</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>Unidade da primeira temperatura</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Segunda temperatura</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>Unidade da segunda temperatura</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Primeira umidade</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>Unidade da primeira umidade</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>Seta para as umidades na segunda temperatura</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>Primeira umidade na segunda temperatura</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>Unidade do primeiro resultado</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Segunda umidade</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>Unidade da segunda umidade</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>Segunda umidade na segunda temperatura</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>Unidade do segundo resultado</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>Orvalho</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>Esta área de trabalho não permite que um programa mantenha sua janela acima das outras</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>Esta área de trabalho não permite que um programa altere a opacidade de sua janela</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>Opacidade da janela principal</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>Primeira umidade</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>Segunda umidade</translation>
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
        <translation>Primeira temperatura</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>Primeira temperatura na outra escala</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>Segunda temperatura</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>Segunda temperatura na outra escala</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>By the Tervane team</source>
        <translation>Pela equipe do Tervane</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>Clique para visitar o perfil do autor na web</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>Link para a página do autor na web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>Versão %1</translation>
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
        <translation>F4 abre a janela “%1”</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>Abrir a janela “%1”</translation>
    </message>
</context>
</TS>
