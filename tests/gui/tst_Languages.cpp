// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in each language the program ships and in a pseudo-language: each text comes from a
// catalogue and is shown whole in the window's designed size; the language is the first of the user's
// preferences that the program speaks.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <initializer_list>

#include "GuiTest.h"
#include "SessionDriver.h"
#include "app/Translations.h"
#include "forms/Form1.h"
#include "platform/controls/TextBox.h"

namespace {

// The languages the program ships, each with its Calculate button and the Undo entry of Qt's context menu
// of a field.
struct Shipped {
  const char* code;
  const char* calculate;
  const char* undo;
};
constexpr Shipped kShipped[] = {
    {"de", "Berechnen", "&Rückgängig"}, {"fr", "Calculer", "&Annuler"},     {"es", "Calcular", "&Deshacer"},
    {"it", "Calcola", "Ann&ulla"},      {"pt_BR", "Calcular", "&Desfazer"}, {"pl", "Oblicz", "&Cofnij"},
    {"sv", "Beräkna", "&Ångra"},        {"zh_CN", "计算", "撤消(&U)"},      {"ja", "計算", "元に戻す(&U)"},
};

// A text that cannot be shown whole where it is, with the room it has.
QString Cut(const QString& text, int needs, int has) {
  return QStringLiteral("\"%1\" needs %2 pixels and has %3").arg(text).arg(needs).arg(has);
}

// A button's text that does not fit the room its style leaves for it.
std::optional<QString> ButtonDoesNotFit(QAbstractButton* button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const int room = button->style()->subElementRect(contents, &option, button).width();
  const int needs = button->fontMetrics().horizontalAdvance(button->text());
  if (needs <= room) return std::nullopt;
  return Cut(button->text(), needs, room);
}

// What of a widget's own text does not fit its control; nothing when it fits or has no text.
std::optional<QString> DoesNotFit(QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  QStyle* style = widget->style();
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    return ButtonDoesNotFit(button, QStyle::SE_PushButtonContents);
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    return ButtonDoesNotFit(radio, QStyle::SE_RadioButtonContents);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (!group->rect().contains(title)) return Cut(group->title(), title.right() + 1, group->width());
  } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (metrics.horizontalAdvance(label->text()) > room)
      return Cut(label->text(), metrics.horizontalAdvance(label->text()), room);
  } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
    // The bar keeps one row, with every command on it rather than behind an extension arrow.
    const int row = bar->actionGeometry(bar->actions().first()).top();
    for (QAction* action : bar->actions()) {
      const QRect place = bar->actionGeometry(action);
      if (place.isEmpty() || place.top() != row || !bar->rect().contains(place))
        return QStringLiteral("\"%1\" is not on the menu bar's one row").arg(action->text());
    }
  }
  return std::nullopt;
}

// A title fits where the design's English one does: its room in the title bar beside the icon and the
// buttons depends on the window manager, so a title is no wider than the English, in a bold font of the
// window's size (as title bars draw it), unless it fits the window's width less about 64 pixels for those.
std::optional<QString> TitleDoesNotFit(QWidget* window, const QString& english) {
  QFont bold = window->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int needs = metrics.horizontalAdvance(window->windowTitle());
  const int room = std::max(window->width() - 64, metrics.horizontalAdvance(english));
  if (needs <= room) return std::nullopt;
  return QStringLiteral("the title of %1").arg(Cut(window->windowTitle(), needs, room));
}

// The texts a user reads or hears in a window: its title, its widgets' texts and tips, what a screen reader
// hears of each (name, description, help), and its menus' entries.
QStringList TextsOf(QWidget* window) {
  QStringList texts{window->windowTitle()};
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(window)) continue;
    texts << widget->toolTip();
    if (QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget))
      texts << heard->text(QAccessible::Name) << heard->text(QAccessible::Description)
            << heard->text(QAccessible::Help);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
      for (QAction* action : bar->actions()) {
        texts << action->text();
        if (action->menu())
          for (QAction* entry : action->menu()->actions()) texts << entry->text() << entry->statusTip();
      }
  }
  texts.removeAll(QString());
  return texts;
}

// A text of the pseudo-language, whole: a text composed in the code around a translated one is not.
bool IsPseudo(const QString& text) { return text.startsWith(QChar(0x27E6)) && text.endsWith(QChar(0x27E7)); }

// Texts that are the same in every language: the program's name, units, and numbers with or without one.
bool Untranslated(const QString& text) {
  if (text == QLatin1String("Tervane")) return true;
  QString number = text;
  for (const char16_t* unit : {u"%", u"\u00B0F", u"\u00BAF", u"\u00B0C", u"\u00BAC", u"\u00B0R", u"\u00BAR", u"K"})
    if (number.endsWith(QStringView(unit))) {
      number.chop(QStringView(unit).size());
      break;
    }
  return std::all_of(number.begin(), number.end(),
                     [](QChar c) { return c.isDigit() || QStringLiteral(".,-").contains(c); });
}

// The entries of a field's context menu, as the Menu key opens it, without their shortcuts.
QStringList ContextMenuOf(QWidget* field) {
  const QPoint middle = field->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, field->mapToGlobal(middle));
  QApplication::sendEvent(field, &request);
  QStringList entries;
  if (QWidget* menu = QApplication::activePopupWidget()) {
    for (QAction* action : menu->actions()) entries << action->text().section('\t', 0, 0);
    menu->close();
  }
  return entries;
}

}  // namespace

// The scale the run draws at, as its environment sets it: 1, or 2 as at 200 %.
const qreal kScale = qEnvironmentVariableIsSet("TERVANE_SCALE") ? qEnvironmentVariableIntValue("TERVANE_SCALE") : 1;

class LanguagesTest : public GuiTest {
  Q_OBJECT

  // Every window open: the main window and, from it, the other five, in the order of their English titles
  // in everyTextIsShownWhole.
  QList<QWidget*> OpenEveryWindow() {
    main().Settings->trigger();
    main().Transparency->trigger();
    main().About->trigger();
    QTest::keyClick(main().Text1, Qt::Key_F4);
    QTest::keyClick(main().Text2, Qt::Key_F4);
    QList<QWidget*> windows{&main()};
    for (Window window : {Window::Density, Window::Settings, Window::About, Window::Temperature, Window::Humidity})
      windows << LoadedWindow(window);
    return windows;
  }

  // The language under test, set up before the program starts, as the entry point does: a shipped one
  // named by the row, or the pseudo-language.
  void init() override {
    const QByteArray function = QTest::currentTestFunction();
    if (function == "everyTextComesFromACatalogue") {
      auto* pseudo = new QTranslator(qApp);
      QVERIFY(pseudo->load(QStringLiteral(TERVANE_PSEUDO_LANGUAGE)));
      QApplication::installTranslator(pseudo);
    } else if (function != "theLanguageIsTheUsersFirstSpoken") {
      const QString language = QTest::currentDataTag();
      QCOMPARE(InstallTranslations({language}), language);
    }
    GuiTest::init();
  }
  void cleanup() override {
    GuiTest::cleanup();
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QApplication::removeTranslator(translator);
      delete translator;
    }
  }

 private slots:
  void everyTextIsShownWhole_data() {
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("undo");
    for (const Shipped& language : kShipped)
      QTest::newRow(language.code) << QString::fromUtf8(language.calculate) << QString::fromUtf8(language.undo);
  }
  void everyTextIsShownWhole() {
    QTEST(main().Command1->text(), "calculate");
    QStringList cut;
    const QStringList english{"Tervane",       "Transparency", "Settings",
                              "About Tervane", "Temperature",  "Relative Humidity"};
    const QList<QWidget*> windows = OpenEveryWindow();
    for (int i = 0; i < windows.size(); ++i) {
      QWidget* window = windows[i];
      QVERIFY(window);
      QCOMPARE(window->devicePixelRatio(), kScale);
      if (std::optional<QString> fault = TitleDoesNotFit(window, english[i])) cut << *fault;
      QList<QWidget*> widgets{window->findChildren<QWidget*>()};
      for (QWidget* widget : widgets)
        if (widget->isVisibleTo(window))
          if (std::optional<QString> fault = DoesNotFit(widget))
            cut << QStringLiteral("%1 in %2: %3").arg(widget->objectName(), window->windowTitle(), *fault);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }

  // Every command of the menu bar is reached with keys alone in each language: Alt, the arrows and Enter.
  void everyCommandIsReachedWithKeys_data() { everyTextIsShownWhole_data(); }
  void everyCommandIsReachedWithKeys() {
    const auto choose = [this](std::initializer_list<Qt::Key> path) { ChooseByKeys(main().menuBar(), path); };
    const bool topmost = main().mnuTopmost->isChecked();
    choose({Qt::Key_Down, Qt::Key_Return});
    QCOMPARE(main().mnuTopmost->isChecked(), !topmost);
    choose({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    QVERIFY(LoadedWindow(Window::Density));
    LoadedWindow(Window::Density)->close();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    choose({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    QVERIFY(LoadedWindow(Window::Settings));
    LoadedWindow(Window::Settings)->close();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    const QString second = main().Text3->text();
    choose({Qt::Key_Right, Qt::Key_Return});
    QVERIFY(main().Text3->text() != second);
    choose({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    QVERIFY(LoadedWindow(Window::About));
  }

  // Qt's own entries of a field's context menu come in the same language.
  void qtsOwnTextsFollow_data() { everyTextIsShownWhole_data(); }
  void qtsOwnTextsFollow() {
    const QStringList entries = ContextMenuOf(main().Text1);
    QFETCH(QString, undo);
    QVERIFY2(entries.contains(undo), qPrintable(entries.join(", ")));
  }

  // In the pseudo-language every text a user reads or hears is marked as the catalogue's.
  void everyTextComesFromACatalogue() {
    // Each window opened as a user opens it, by the random sessions' driver, which checks each step; read as
    // it comes up, since the Density window closes when another takes the focus.
    SessionDriver driver(QLocale(QLocale::English, QLocale::UnitedStates));
    driver.Restart();
    QStringList left;
    const auto read = [&left](QWidget* window) {
      for (const QString& text : TextsOf(window))
        if (!IsPseudo(text) && !Untranslated(text)) left << text;
    };
    read(&main());
    const std::pair<Window, Action> openings[] = {{Window::Density, Do(Kind::Open, int(Window::Density), 1)},
                                                  {Window::Settings, Do(Kind::Open, int(Window::Settings), 1)},
                                                  {Window::About, Do(Kind::Open, int(Window::About), 1)},
                                                  {Window::Temperature, OpenFrom(0, ByF4)},
                                                  {Window::Humidity, OpenFrom(1, ByAltDown)}};
    for (const auto& [window, opening] : openings) {
      const std::optional<QString> fault = driver.Step(opening);
      QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
      QVERIFY(LoadedWindow(window));
      read(LoadedWindow(window));
    }
    const QStringList entries = ContextMenuOf(main().Text1);
    QVERIFY(!entries.isEmpty());
    if (!IsPseudo(entries.first())) left << entries.first();
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
  }

  // The first of the user's languages that the program speaks; English, its own, ends the search.
  void theLanguageIsTheUsersFirstSpoken_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("one") << QStringList{"de-DE"} << "de";
    QTest::newRow("first of two") << QStringList{"fr-CA", "de"} << "fr";
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("unspoken skipped") << QStringList{"nb-NO", "sv-FI"} << "sv";
    QTest::newRow("Portuguese") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Chinese script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Japanese") << QStringList{"ja-JP", "en-US"} << "ja";
    QTest::newRow("none spoken") << QStringList{"nb", "fi"} << "";
    QTest::newRow("no preference") << QStringList{} << "";
  }
  void theLanguageIsTheUsersFirstSpoken() {
    QFETCH(QStringList, preferred);
    QTEST(InstallTranslations(preferred), "chosen");
  }
};

GUI_TEST_MAIN(LanguagesTest)
#include "tst_Languages.moc"
