// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QDesktopServices>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "GuiTest.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

namespace {

// Drives the program through Qt's accessibility interfaces, as a screen reader would, and compares
// the outcome with what the mouse and keyboard give. The helpers look up a control's interface,
// run a named action on it, or walk a window's tree into a list of elements. The tests act through
// them and then read the ordinary widgets, with signal spies counting how often a handler ran. The
// data functions hold the expected values, and one pair of them describes each window in full.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

void DoAction(QObject* object, const QString& action) {
  QAccessibleInterface* accessible = Accessible(object);
  QVERIFY(accessible && accessible->actionInterface());
  // An action the control does not offer would otherwise show up only later, as a missing result.
  // A failed check returns from DoAction alone; the calling test carries on with the failure
  // recorded.
  QVERIFY2(accessible->actionInterface()->actionNames().contains(action), qPrintable(action));
  accessible->actionInterface()->doAction(action);
}

QAccessibleInterface* MenuBarItem(QMenuBar* bar, const QString& name) {
  QAccessibleInterface* accessible = Accessible(bar);
  for (int i = 0; i < accessible->childCount(); ++i)
    if (accessible->child(i)->text(QAccessible::Name) == name) return accessible->child(i);
  // Callers have to check for null, as no item may bear the name.
  return nullptr;
}

// A control as a screen reader finds it: its name in the program (Windows' AutomationId), its role and what
// the screen reader says of it.
struct Element {
  QString id;
  QAccessible::Role role;
  QString name;
  // All three fields count, so a control with the right id but a changed name is reported as
  // missing from its window.
  bool operator==(const Element&) const = default;
};

// The name goes in last, so that a percent sign in it, as in "59 %", is never taken for a place
// marker.
QString Shown(const Element& e) { return QString("%1 (role %2) \"%3\"").arg(e.id).arg(int(e.role)).arg(e.name); }

// The roles a screen reader stops at; the containers (windows, panes, the menu bar) it passes through.
bool StopsAt(QAccessible::Role role) {
  return role != QAccessible::Window && role != QAccessible::Pane && role != QAccessible::Client &&
         role != QAccessible::MenuBar && role != QAccessible::PopupMenu;
}

// Goes depth first, each control ahead of its own children. The node it is called with is not
// added itself.
void CollectStops(QAccessibleInterface* node, QList<Element>& into) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    // A child index may have no interface behind it.
    if (!child) continue;
    // An interface without a QObject gets an empty id.
    if (StopsAt(child->role()))
      into << Element{child->object() ? child->object()->objectName() : QString(), child->role(),
                      child->text(QAccessible::Name)};
    // The walk goes on below a child whether or not it was a stop: containers are passed through,
    // and what lies inside a grouping is found as well as the grouping.
    CollectStops(child, into);
  }
}

// The controls that receive the focus, in order, while it listens. Qt tells a screen reader of each, so one
// visited on the way is announced after the one that keeps the focus. (Qt's own accessibility events need a
// platform with a bridge; the AT-SPI walk listens to those.)
class FocusVisits : public QObject {
 public:
  // A filter on the application object sees the events of every object in its thread. Qt drops it
  // when this object is destroyed, so the listening lasts as long as the variable does.
  FocusVisits() { qApp->installEventFilter(this); }
  QList<QObject*> visited;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A QWindow receives FocusIn too; only widgets are wanted in the list.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) visited << watched;
    // False lets the event go on to its receiver, so listening does not change where the focus
    // goes.
    return false;
  }
};

}  // namespace

// QFETCH and addColumn carry QList<Element> in a QVariant, for which Qt must know the type. The
// macro has to stand at global scope.
Q_DECLARE_METATYPE(Element)

// A screen reader operates every control with the same result as the mouse and keyboard, and every
// handler runs once for each of its actions.
class AccessibilityTest : public GuiTest {
  Q_OBJECT

  OptionButton* option(int scale) { return ScaleOptions()[scale - 1]; }

 private slots:
  void anOptionsToggleConvertsOnce_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("unit");
    // The rows are the starting 64.4 degrees Fahrenheit in the other scales: (64.4 - 32) * 5 / 9 =
    // 18 Celsius, 18 + 273.15 = 291.15 Kelvin and 64.4 + 459.67 = 524.07 Rankine. Fahrenheit is
    // chosen already and has its own test below.
    QTest::newRow("celsius") << 1 << "18" << QStringLiteral(u"\u00B0C");
    QTest::newRow("kelvin") << 3 << "291.15"
                            << "K";
    QTest::newRow("rankine") << 4 << "524.07" << QStringLiteral(u"\u00B0R");
  }
  void anOptionsToggleConvertsOnce() {
    QFETCH(int, scale);
    main().Settings->trigger();
    // The spy has to exist before the action. A second Click would mean a handler running twice,
    // which could convert an already converted number.
    QSignalSpy clicks(option(scale), &OptionButton::Click);
    DoAction(option(scale), QAccessibleActionInterface::toggleAction());
    QCOMPARE(clicks.count(), 1);
    QVERIFY(option(scale)->isChecked());
    QCOMPARE(Module1::TempScale, qint16(scale));
    QTEST(main().Text1->Text(), "first");
    QTEST(main().Label5->Caption(), "unit");
    QTEST(main().Label3->Caption(), "unit");
  }

  void togglingTheChosenOptionChangesNothing() {
    main().Settings->trigger();
    QSignalSpy clicks(option(2), &OptionButton::Click);
    DoAction(option(2), QAccessibleActionInterface::toggleAction());
    // A chosen radio button cannot be toggled off, so no Click may be sent and the temperature
    // must not be converted again.
    QCOMPARE(clicks.count(), 0);
    QVERIFY(option(2)->isChecked());
    QCOMPARE(main().Text1->Text(), QString("64.4"));
  }

  void aRefusedToggleKeepsTheOldChoice() {
    // Text that is no number cannot be converted, which is what makes the program refuse the new
    // scale.
    TypeInto(main().Text1, "abc");
    main().Settings->trigger();
    // Read before the attempt, to show afterwards that the unit did not change either.
    const QString unit = main().Label5->Caption();
    DoAction(option(3), QAccessibleActionInterface::toggleAction());
    // The option was toggled through its interface, so the program has to put the mark back on
    // Fahrenheit as well as keep the scale.
    QVERIFY(option(2)->isChecked());
    QVERIFY(!option(3)->isChecked());
    QCOMPARE(Module1::TempScale, qint16(Module1::Fahrenheit));
    QCOMPARE(main().Label5->Caption(), unit);
    QVERIFY(main().Text1->isFaulty());
  }

  void aSliderValueSetByAScreenReaderIsAMovement_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    // The humidity sliders count from the top, 100 less the value: 50 gives 50 %, and 26 in the
    // next row gives 74 %.
    QTest::newRow("first humidity") << 0 << 50 << "50"
                                    << "39";
    // The result read is that of the first humidity, so moving the second one leaves it at 59.
    QTest::newRow("second humidity") << 1 << 26 << "74"
                                     << "59";
    // 312 stands for 22 degrees Celsius, which is 71.6 Fahrenheit and equal to the second
    // temperature. With both temperatures the same, the result is the first humidity itself, 75.
    QTest::newRow("first temperature") << 2 << 312 << "71.6"
                                       << "75";
    // The other way round: 328 stands for 18 degrees Celsius, or 64.4 Fahrenheit, and brings the
    // second temperature to the first, so the result is again 75.
    QTest::newRow("second temperature") << 3 << 328 << "64.4"
                                        << "75";
  }
  void aSliderValueSetByAScreenReaderIsAMovement() {
    QFETCH(int, slider);
    QFETCH(int, value);
    // Double clicks on a humidity and on a temperature field open the two windows that hold the
    // sliders.
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    // Turns the row's slider number into the index of its field: the humidities are Text2 and
    // Text4, at 1 and 3, the temperatures Text1 and Text3, at 0 and 2.
    const int index = QList<int>{1, 3, 0, 2}[slider];
    Slider* target = SliderOfField(index);
    TextBox* field = QList<TextBox*>{main().Text1, main().Text2, main().Text3, main().Text4}[index];
    QSignalSpy scrolls(target, &Slider::Scroll);
    Accessible(target)->valueInterface()->setCurrentValue(value);
    // Setting the value from outside must count as a movement by the user, and as one only; the
    // field and the result are updated from it.
    QCOMPARE(scrolls.count(), 1);
    QCOMPARE(target->Value(), value);
    QTEST(field->Text(), "field");
    QTEST(main().Label1->Caption(), "result");
  }

  void theDensitySliderSetsTheOpacity() {
    main().Transparency->trigger();
    Accessible(Form2::Get().Slider1)->valueInterface()->setCurrentValue(50);
    // Half of the full opacity of 255 is 127.5, cut to 127.
    QCOMPARE(GetLayeredWindowAttributes(main().hWnd()), BYTE(127));
    QCOMPARE(Form2::Get().Slider1->Text(), QString("50%"));
  }

  void theCreditLineIsALinkThatOpensThePage() {
    main().About->trigger();
    QAccessibleInterface* link = Accessible(frmAbout::Get().lblDescription);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QString("By the Tervane team"));
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The counterpart: an ordinary label must offer no action, so that only the link is announced
    // as something to press.
    QVERIFY(Accessible(main().Label1)->actionInterface()->actionNames().isEmpty());
    // The skip comes after the checks of role, name and actions, which therefore run on every
    // platform.
    if (platform::os::Native())
      QSKIP("On Windows' own platform the page goes to the shell, where no test can catch it");
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    DoAction(frmAbout::Get().lblDescription, QAccessibleActionInterface::pressAction());
    // Removed before the comparison, which returns on failure while the catcher is about to go out
    // of scope.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(kAuthorsPage)});
    QVERIFY(frmAbout::IsLoaded());
  }

  void everyButtonCanBePressed() {
    main().Text2->setText("50");
    DoAction(main().Command1, QAccessibleActionInterface::pressAction());
    // A press may take effect only after doAction has returned, so the results in this test are
    // polled for instead of read at once.
    QTRY_COMPARE(main().Label1->Caption(), QString("39"));
    main().Settings->trigger();
    DoAction(Form5::Get().Button1, QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!Form5::IsLoaded());
    main().About->trigger();
    DoAction(frmAbout::Get().cmdOK, QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!frmAbout::IsLoaded());
  }

  void theMenuCommandsCanBePressed() {
    QAccessibleInterface* dewPoint = MenuBarItem(main().menuBar(), "DewPoint");
    QVERIFY(dewPoint);
    dewPoint->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The command puts the dew point into the second temperature. Air cooled to its dew point is
    // saturated, hence the 100 in the result on the next line.
    QCOMPARE(main().Text3->Text(), QString("56.31"));
    QCOMPARE(main().Label1->Caption(), QString("100"));
  }

  // Every window as a screen reader reads it, from the windows' design: each control it stops at says what
  // it is and carries its name in the program; a result says what it is, its value and its unit; the arrow
  // says what it shows. Nothing is there that the design does not name.
  void everyWindowReadsAsDesigned_data() {
    QTest::addColumn<int>("window");  // -1 the main window with its menus, else a Window
    QTest::addColumn<QList<Element>>("elements");
    using R = QAccessible::Role;
    // The Fahrenheit sign here is U+00BA, the ordinal indicator, while the Celsius and Rankine
    // units further up use U+00B0, the degree sign. The two look alike but do not compare equal.
    const QString percent = "%", fahrenheit = QStringLiteral(u"\u00BAF");
    QTest::newRow("main") << -1
                          << QList<Element>{
                                 {"Text1", R::EditableText, "First temperature"},
                                 {"Label5", R::StaticText, fahrenheit},
                                 {"Text3", R::EditableText, "Second temperature"},
                                 {"Label3", R::StaticText, fahrenheit},
                                 {"Text2", R::EditableText, "First humidity"},
                                 {"Label6", R::StaticText, percent},
                                 {"Picture1", R::Graphic, "Arrow to the humidities at the second temperature"},
                                 {"Label1", R::StaticText, "First humidity at the second temperature: 59 %"},
                                 {"Label4", R::StaticText, percent},
                                 {"Text4", R::EditableText, "Second humidity"},
                                 {"Label7", R::StaticText, percent},
                                 {"Label8", R::StaticText, "Second humidity at the second temperature: 74 %"},
                                 {"Label9", R::StaticText, percent},
                                 {"Command1", R::Button, "Calculate"},
                                 {"View", R::MenuItem, "View"},
                                 {"mnuTopmost", R::MenuItem, "Always On Top"},
                                 {"Transparency", R::MenuItem, "Density"},
                                 {"Settings", R::MenuItem, "Settings"},
                                 {"DewPoint", R::MenuItem, "DewPoint"},
                                 {"About", R::MenuItem, "About"},
                             };
    QTest::newRow("density") << int(Window::Density)
                             << QList<Element>{{"Slider1", R::Slider, "Opacity of the main window"}};
    // The frame is a grouping, at which a screen reader stops, so it is listed beside its options.
    QTest::newRow("settings") << int(Window::Settings) << QList<Element>{{"Frame1", R::Grouping, "Temperature scale"},
                                                                         {"Option1", R::RadioButton, "Celsius"},
                                                                         {"Option2", R::RadioButton, "Fahrenheit"},
                                                                         {"Option3", R::RadioButton, "Kelvin"},
                                                                         {"Option4", R::RadioButton, "Rankine"},
                                                                         {"Button1", R::Button, "OK"}};
    // Each temperature is shown in both scales, and the labels must agree: 64.4 Fahrenheit is 18
    // Celsius, and 71.6 is 22.
    QTest::newRow("temperature") << int(Window::Temperature)
                                 << QList<Element>{{"Slider1", R::Slider, "First temperature"},
                                                   {"Label1", R::StaticText, "64.4" + fahrenheit},
                                                   {"Label3", R::StaticText, QStringLiteral(u"18\u00BAC")},
                                                   {"Slider2", R::Slider, "Second temperature"},
                                                   {"Label2", R::StaticText, QStringLiteral(u"22\u00BAC")},
                                                   {"Label4", R::StaticText, "71.6" + fahrenheit}};
    QTest::newRow("humidity") << int(Window::Humidity)
                              << QList<Element>{{"Slider1", R::Slider, "First humidity"},
                                                {"Slider2", R::Slider, "Second humidity"},
                                                {"Label1", R::StaticText, "75%"},
                                                {"Label2", R::StaticText, "95%"}};
    QTest::newRow("about") << int(Window::About)
                           << QList<Element>{{"lblTitle", R::StaticText, "Tervane"},
                                             {"lblVersion", R::StaticText, "Version 2.0.20"},
                                             {"lblDescription", R::Link, "By the Tervane team"},
                                             {"cmdOK", R::Button, "OK"}};
  }
  void everyWindowReadsAsDesigned() {
    QFETCH(int, window);
    QFETCH(QList<Element>, elements);
    // The main window is the root for row -1; the other rows open their window first and replace
    // the root below.
    QObject* root = &main();
    switch (window) {
      case -1: break;
      case int(Window::Density): main().Transparency->trigger(); break;
      case int(Window::Settings): main().Settings->trigger(); break;
      case int(Window::About): main().About->trigger(); break;
      case int(Window::Temperature): QTest::mouseDClick(main().Text1, Qt::LeftButton); break;
      case int(Window::Humidity): QTest::mouseDClick(main().Text2, Qt::LeftButton); break;
    }
    if (window >= 0) root = LoadedWindow(Window(window));
    // Null here means that the window did not load, and the walk below could not start from it.
    QVERIFY(root);
    QList<Element> found;
    CollectStops(Accessible(root), found);
    // Checked in both directions: first that nothing designed is absent, then that nothing
    // undesigned is present. Neither loop looks at the order or at repeated elements.
    for (const Element& expected : elements)
      QVERIFY2(found.contains(expected), qPrintable("missing " + Shown(expected)));
    for (const Element& element : found)
      QVERIFY2(elements.contains(element), qPrintable("not in the design: " + Shown(element)));
  }

  // Tab and Shift+Tab from OK stop at the chosen scale, and that is the one control a screen reader is
  // told of; a focus that visits another option on the way would be announced last.
  void theScreenReaderHearsOnlyTheChosenOption_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("back");
    for (int scale = 1; scale <= 4; ++scale)
      for (bool back : {false, true}) QTest::addRow("scale %d, %s", scale, back ? "Shift+Tab" : "Tab") << scale << back;
  }
  void theScreenReaderHearsOnlyTheChosenOption() {
    QFETCH(int, scale);
    QFETCH(bool, back);
    main().Settings->trigger();
    // Chooses the scale before the focus is moved, since the click itself may bring focus to the
    // option.
    option(scale)->click();
    Form5::Get().Button1->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&Form5::Get()));
    // Created only once OK has the focus and the window is active, so that the list holds nothing
    // but what the Tab key causes.
    FocusVisits focus;
    QTest::keyClick(Form5::Get().Button1, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), option(scale));
    // The line above would pass even if the focus had gone through another option first; the list
    // of visits shows that it did not.
    QCOMPARE(focus.visited, QList<QObject*>{option(scale)});
  }

  void aResultSaysWhyItIsBlank() {
    TypeInto(main().Text2, "abc");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    QAccessibleInterface* result = Accessible(main().Label1);
    // Without a value the name ends after what the result is, with no colon or number. The reason
    // follows in the description, after the same words and a full stop.
    QCOMPARE(result->text(QAccessible::Name), QString("First humidity at the second temperature"));
    QVERIFY(result->text(QAccessible::Description).startsWith("First humidity at the second temperature. "));
    TypeInto(main().Text2, "50");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    // The same interface is read again: a valid humidity must bring the value and unit back into
    // the name.
    QCOMPARE(result->text(QAccessible::Name), QString("First humidity at the second temperature: 39 %"));
  }

  void theFieldsAreEditableText() {
    // Leaves the field marked as faulty once Calculate has tried to read it, so that the edit
    // below has a mark to clear.
    TypeInto(main().Text2, "x");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    QVERIFY(main().Text2->isFaulty());
    QAccessibleEditableTextInterface* text = Accessible(main().Text2)->editableTextInterface();
    QVERIFY(text);
    // Replaces the characters from 0 up to but not including 1, which is the whole "x".
    text->replaceText(0, 1, "50");
    QCOMPARE(main().Text2->Text(), QString("50"));
    // The edit alone clears the mark, with no second press of Calculate.
    QVERIFY(!main().Text2->isFaulty());
    QCOMPARE(Accessible(main().Text2)->text(QAccessible::Name), QString("First humidity"));
  }
};

GUI_TEST_MAIN(AccessibilityTest)
#include "tst_Accessibility.moc"
