<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Relative Humidity Calculator</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in a menu.</extracomment>
        <translation>相対湿度計算機</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature, and its dew point</source>
        <extracomment>The desktop entry&apos;s tip.</extracomment>
        <translation>同じ空気の別の温度での相対湿度と露点</translation>
    </message>
    <message>
        <source>humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;</source>
        <extracomment>Words a user may search the menu with, each ending in a semicolon.</extracomment>
        <translation>湿度;相対湿度;露点;温度;摂氏;華氏;ケルビン;ランキン;</translation>
    </message>
    <message>
        <source>Relative humidity of the same air at another temperature</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>同じ空気の別の温度での相対湿度</translation>
    </message>
    <message>
        <source>Tervane is a small calculator of relative humidity. Give it the temperature of some air, one or two relative humidities the air has there, and a second temperature: it shows the relative humidity the same air has at the second temperature, for each humidity.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Tervane は相対湿度の小さな計算機です。空気の温度、その温度での空気の相対湿度 (1 つまたは 2 つ)、そして第 2 の温度を入力すると、それぞれの湿度について、同じ空気が第 2 の温度で持つ相対湿度を表示します。</translation>
    </message>
    <message>
        <source>It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. Slider windows set the temperatures and humidities and recalculate as they move.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>空気の露点も求め、摂氏、華氏、ケルビン、ランキンで計算できます。水面上の飽和水蒸気圧は Goff-Gratch の式によります。スライダーのウィンドウで温度と湿度を設定でき、動かすと再計算します。</translation>
    </message>
    <message>
        <source>The main window with its default air</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>既定の空気を表示したメイン ウィンドウ</translation>
    </message>
    <message>
        <source>Tervane needs Windows 10 or later.</source>
        <extracomment>The Windows installer&apos;s refusal on an older Windows.</extracomment>
        <translation>Tervane には Windows 10 以降が必要です。</translation>
    </message>
    <message>
        <source>Uninstall Tervane</source>
        <extracomment>The Start menu&apos;s entry that removes the program, made by the Windows installer; also a file name.</extracomment>
        <translation>Tervane のアンインストール</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>Too large a number for the calculation</source>
        <translation>計算するには大きすぎる数値です</translation>
    </message>
    <message>
        <source>No result: a field it needs cannot be read</source>
        <translation>結果なし: 必要なフィールドを読み取れません</translation>
    </message>
    <message>
        <source>No result: too large for a whole number</source>
        <translation>結果なし: 整数にするには大きすぎます</translation>
    </message>
    <message>
        <source>Double click for controls</source>
        <translation>ダブルクリックでスライダーを開きます</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The names of the two slider windows, as a field&apos;s help and context menu name them.</extracomment>
        <translation>温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>First temperature</source>
        <translation>第 1 温度</translation>
    </message>
    <message>
        <source>Unit of the first temperature</source>
        <translation>第 1 温度の単位</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>第 2 温度</translation>
    </message>
    <message>
        <source>Unit of the second temperature</source>
        <translation>第 2 温度の単位</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>第 1 湿度</translation>
    </message>
    <message>
        <source>Unit of the first humidity</source>
        <translation>第 1 湿度の単位</translation>
    </message>
    <message>
        <source>Arrow to the humidities at the second temperature</source>
        <translation>第 2 温度での湿度を指す矢印</translation>
    </message>
    <message>
        <source>First humidity at the second temperature</source>
        <extracomment>A result&apos;s name; a screen reader reads it before the value and its unit.</extracomment>
        <translation>第 2 温度での第 1 湿度</translation>
    </message>
    <message>
        <source>Unit of the first result</source>
        <translation>第 1 結果の単位</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>第 2 湿度</translation>
    </message>
    <message>
        <source>Unit of the second humidity</source>
        <translation>第 2 湿度の単位</translation>
    </message>
    <message>
        <source>Second humidity at the second temperature</source>
        <translation>第 2 温度での第 2 湿度</translation>
    </message>
    <message>
        <source>Unit of the second result</source>
        <translation>第 2 結果の単位</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>A button: a verb.</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is 162 pixels wide.</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>Opens the window that sets the main window&apos;s opacity.</extracomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DewPoint</source>
        <extracomment>Finds the dew point and puts it in the second temperature.</extracomment>
        <translation>露点</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others</source>
        <translation>このデスクトップでは、プログラムがウィンドウを常に手前に表示できません</translation>
    </message>
    <message>
        <source>This desktop does not let a program change the opacity of its window</source>
        <translation>このデスクトップでは、プログラムがウィンドウの不透明度を変更できません</translation>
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
        <translation>メイン ウィンドウの不透明度</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Relative Humidity</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>First humidity</source>
        <translation>第 1 湿度</translation>
    </message>
    <message>
        <source>Second humidity</source>
        <translation>第 2 湿度</translation>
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
        <translation>第 1 温度</translation>
    </message>
    <message>
        <source>First temperature in the companion scale</source>
        <translation>第 1 温度 (対応する目盛)</translation>
    </message>
    <message>
        <source>Second temperature</source>
        <translation>第 2 温度</translation>
    </message>
    <message>
        <source>Second temperature in the companion scale</source>
        <translation>第 2 温度 (対応する目盛)</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Temperature scale</source>
        <translation>温度目盛</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>ｹﾙﾋﾞﾝ</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>ランキン</translation>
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
        <translation>Tervane チーム</translation>
    </message>
    <message>
        <source>Click to visit the author&apos;s web profile</source>
        <translation>クリックすると作者のウェブ プロフィールを開きます</translation>
    </message>
    <message>
        <source>Link to the author&apos;s web page</source>
        <translation>作者のウェブ ページへのリンク</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.20.</extracomment>
        <translation>バージョン %1</translation>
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
        <translation>F4 で「%1」ウィンドウを開きます</translation>
    </message>
    <message>
        <source>Open the %1 window</source>
        <translation>「%1」ウィンドウを開く</translation>
    </message>
</context>
</TS>
