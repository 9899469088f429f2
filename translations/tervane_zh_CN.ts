<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>相对湿度计算器</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>同一空气在另一温度下的相对湿度及其露点</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>湿度;相对湿度;露点;温度;摄氏;华氏;开尔文;兰氏;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>同一空气在另一温度下的相对湿度</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane 是一个小巧的相对湿度计算器。输入某一空气的温度、该空气在此温度下的一个或两个相对湿度，以及第二个温度：Tervane 会针对每个湿度，显示同一空气在第二个温度下的相对湿度。</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>它还能求出空气的露点，并支持摄氏、华氏、开尔文和兰氏温标。水面饱和水汽压采用 Goff-Gratch 方程计算。滑块窗口可设置温度和湿度，并在拖动时重新计算。</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>主窗口及其默认空气参数</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane 需要 Windows 10 或更高版本。</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>卸载 Tervane</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>数字太大，无法计算</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>无结果：无法读取所需的字段</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>无结果：数值超出整数范围</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>双击打开滑块</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>第一温度</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>第一温度的单位</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>第二温度</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>第二温度的单位</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>第一湿度</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>第一湿度的单位</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>指向第二温度下各湿度的箭头</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>第二温度下的第一湿度</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>第一个结果的单位</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>第二湿度</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>第二湿度的单位</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>第二温度下的第二湿度</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>第二个结果的单位</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>计算</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>视图</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>露点</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>此桌面不允许程序将其窗口保持在其他窗口之上</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>此桌面不允许程序更改其窗口的不透明度</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Transparency</source>
        <extracomment>The title of the window that sets the main window&apos;s opacity.</extracomment>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Opacity of the main window</source>
        <translation>主窗口的不透明度</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>第一湿度</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>第二湿度</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>第一温度</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>第一温度（对照温标）</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>第二温度</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>第二温度（对照温标）</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>温标</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>开尔文</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>兰氏度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>By the Tervane team</source>
        <translation>Tervane 团队</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>单击访问作者的网页资料</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>作者网页的链接</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>platform::Label</name>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader reads for a value: its name, the value and its unit (59 %).</extracomment>
        <translation>%1：%2 %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is what a value is, %2 why it is blank.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>platform::TextBox</name>
    <message>
        <source>%1. %2</source>
        <extracomment>A field&apos;s tip when it is marked: %1 says what is wrong, %2 is its usual tip.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>F4 opens the %1 window</source>
        <extracomment>%1 is the name of a slider window, such as Temperature.</extracomment>
        <translation>F4 打开“%1”窗口</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>打开“%1”窗口</translation>
    </message>
</context>
</TS>
