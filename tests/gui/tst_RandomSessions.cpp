// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <random>

#include "GuiTest.h"
#include "SessionModel.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

namespace {

enum class Kind {
  Type,
  Calculate,
  CalculateByEnter,
  DewPoint,
  AlwaysOnTop,
  Open,
  Close,
  Slide,
  Scale,
  SettingsOk,
  CloseMain
};

// One thing a user does. Its numbers mean what its kind says; an action that needs a window that is
// not open does nothing, so that any part of a session can be left out while shrinking.
struct Action {
  Kind kind;
  int what = 0;  // field, window, slider or scale
  int how = 0;   // the route: mouse, keys, wheel, screen reader ...
  int amount = 0;
  QString text;
};

Action Do(Kind kind, int what = 0, int how = 0, int amount = 0) { return {kind, what, how, amount, {}}; }

const char* const kFieldNames[] = {"Text1", "Text2", "Text3", "Text4"};
const char* const kWindowNames[] = {"Density", "Settings", "About", "Temperature", "Relative Humidity"};
const char* const kScaleNames[] = {"Celsius", "Fahrenheit", "Kelvin", "Rankine"};
const char* const kSliderNames[] = {"Density slider", "first humidity slider", "second humidity slider",
                                    "first temperature slider", "second temperature slider"};
const Qt::Key kSliderKeys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
const char* const kSliderKeyNames[] = {"Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home", "End"};
// How a key is held: bare, from the keypad with NumLock off, with Shift, Ctrl or Alt, from the keypad with
// NumLock on.
enum KeyHold { Bare, Keypad, Shift, Ctrl, Alt, NumLockOn, KeyHolds };
const char* const kKeyHoldNames[] = {"", "keypad ", "Shift+", "Ctrl+", "Alt+", "keypad (NumLock on) "};
const Qt::KeyboardModifiers kKeyHoldModifiers[] = {Qt::NoModifier,      Qt::KeypadModifier, Qt::ShiftModifier,
                                                   Qt::ControlModifier, Qt::AltModifier,    Qt::KeypadModifier};
// The wheel: bare, with Ctrl or with Shift.
const Qt::KeyboardModifiers kWheelModifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
const char* const kWheelHoldNames[] = {"", "Ctrl+", "Shift+"};
enum SlideWay { ByKey, ByWheel, ByDrag, ByScreenReader, SlideWays };
// A slide's amount: by key, the key and how it is held; by wheel, the direction and the hold; otherwise
// the position asked for, which may lie beyond either end.
int KeyOf(int amount) { return amount % 8; }
int KeyHoldOf(int amount) { return amount / 8 % KeyHolds; }
bool WheelUpOf(int amount) { return amount % 2; }
int WheelHoldOf(int amount) { return amount / 2 % 3; }

QString Quoted(const QString& text) {
  return text.size() > 24 ? QString("%1 characters \"%2...\"").arg(text.size()).arg(text.left(12)) : "\"" + text + "\"";
}

// The action as a line of a script a person can follow.
QString Describe(const Action& a) {
  switch (a.kind) {
    case Kind::Type: return QString("type %1 into %2").arg(Quoted(a.text), kFieldNames[a.what]);
    case Kind::Calculate: return "click Calculate";
    case Kind::CalculateByEnter: return "Enter on the focused Calculate button";
    case Kind::DewPoint: return "DewPoint";
    case Kind::AlwaysOnTop: return QString::fromUtf8("View \u25B8 Always On Top");
    case Kind::Open: {
      const Window window = Window(a.what);
      if (window != Window::Temperature && window != Window::Humidity)
        return QString::fromUtf8("View \u25B8 %1").arg(window == Window::About ? "About" : kWindowNames[a.what]);
      const char* field = kFieldNames[window == Window::Temperature ? (a.amount % 2) * 2 : (a.amount % 2) * 2 + 1];
      const char* routes[] = {"double click", "F4", "Alt+Down"};
      return QString("%1 on %2").arg(routes[a.how % 3], field);
    }
    case Kind::Close: return QString("close the %1 window").arg(kWindowNames[a.what]);
    case Kind::Slide: {
      const char* slider = kSliderNames[a.what];
      switch (a.how) {
        case ByKey:
          return QString("%1: key %2%3")
              .arg(slider, kKeyHoldNames[KeyHoldOf(a.amount)], kSliderKeyNames[KeyOf(a.amount)]);
        case ByWheel:
          return QString("%1: %2wheel %3")
              .arg(slider, kWheelHoldNames[WheelHoldOf(a.amount)], WheelUpOf(a.amount) ? "up" : "down");
        case ByDrag: return QString("%1: drag to %2").arg(slider).arg(a.amount);
        default: return QString("%1: screen reader sets %2").arg(slider).arg(a.amount);
      }
    }
    case Kind::Scale:
      return QString("Settings: %1 %2").arg(a.how ? "screen reader toggles" : "click", kScaleNames[a.what]);
    case Kind::SettingsOk: return "Settings: OK";
    case Kind::CloseMain: return "close the main window";
  }
  return {};
}

bool Shown(Window window) { return LoadedWindow(window) && LoadedWindow(window)->isVisible(); }
bool MainShown() { return Form1::IsLoaded() && Form1::Get().isVisible(); }

Slider* SliderNumber(int slider) {
  switch (slider) {
    case 0: return Shown(Window::Density) ? Form2::Get().Slider1 : nullptr;
    case 1: return Shown(Window::Humidity) ? Form3::Get().Slider1 : nullptr;
    case 2: return Shown(Window::Humidity) ? Form3::Get().Slider2 : nullptr;
    case 3: return Shown(Window::Temperature) ? Form4::Get().Slider1 : nullptr;
    default: return Shown(Window::Temperature) ? Form4::Get().Slider2 : nullptr;
  }
}

// Keys go to the active window: a user brings the window forward before typing into it.
bool BringForward(QWidget* widget) {
  widget->activateWindow();
  const bool active = QTest::qWaitForWindowActive(widget->window(), 2000);
  widget->setFocus();
  return active;
}

void Paste(TextBox* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(box, QKeySequence::Paste);
}

// Texts a person may type: numbers of the current scale in the locale's writing, and everything else.
class TextSource {
 public:
  explicit TextSource(std::mt19937& random) : random_(random) {}

  QString temperature(Scale scale) {
    if (chance(0.3)) return nasty();
    const double celsius = uniform(-60, 120);
    return decimals(ConvertTemperature(Scale::Celsius, scale, celsius));
  }
  QString humidity() { return chance(0.3) ? nasty() : decimals(uniform(0, 110)); }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  QString decimals(double x) {
    const int places = std::uniform_int_distribution<int>(0, 2)(random_);
    return QLocale().toString(x, 'f', places).remove(QLocale().groupSeparator());
  }
  QString nasty() {
    static const QStringList texts = HostileTexts() + QStringList{"1e300", "-1e300", "-273.15", "-500", "4000", "0"};
    return texts[std::uniform_int_distribution<int>(0, int(texts.size()) - 1)(random_)];
  }

  std::mt19937& random_;
};

// Draws the next action from the generator, fitted to what the model shows now.
Action Draw(std::mt19937& random, const SessionModel& model) {
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  TextSource texts(random);
  const std::vector<std::pair<int, Kind>> weights = {
      {30, Kind::Type},      {8, Kind::Calculate},   {3, Kind::CalculateByEnter},
      {4, Kind::DewPoint},   {4, Kind::AlwaysOnTop}, {15, Kind::Open},
      {7, Kind::Close},      {22, Kind::Slide},      {8, Kind::Scale},
      {2, Kind::SettingsOk}, {2, Kind::CloseMain}};
  int total = 0;
  for (const auto& [weight, kind] : weights) total += weight;
  int ticket = pick(total);
  Kind kind = Kind::Type;
  for (const auto& [weight, candidate] : weights)
    if ((ticket -= weight) < 0) {
      kind = candidate;
      break;
    }
  Action action{kind, 0, 0, 0, {}};
  switch (kind) {
    case Kind::Type:
      action.what = pick(4);
      action.text = action.what % 2 ? texts.humidity() : texts.temperature(model.scale);
      break;
    case Kind::Open:
    case Kind::Close:
      action.what = pick(5);
      action.how = pick(3);
      action.amount = pick(2);
      break;
    case Kind::Slide: {
      action.what = pick(5);
      action.how = pick(SlideWays);
      if (action.how == ByKey) {
        action.amount = pick(8 * KeyHolds);
      } else if (action.how == ByWheel) {
        action.amount = pick(6);
      } else {
        // The temperature sliders run to 400, the others to 100; an end, or beyond it, now and then.
        const int maximum = RangeOf(action.what).maximum;
        const int ends[] = {-30, 0, maximum, maximum + 30};
        action.amount = pick(6) == 0 ? ends[pick(4)] : pick(maximum + 1);
      }
      break;
    }
    case Kind::Scale:
      action.what = pick(4);
      action.how = pick(2);
      break;
    default: break;
  }
  return action;
}

// Runs sessions against the model: performs each action through the widgets, tells the model what the
// user did, and compares everything the user sees.
class Session {
 public:
  explicit Session(QLocale locale) : locale_(locale) {}

  // Starts the program afresh; the failure of the first action at fault, if any.
  std::optional<QString> Replay(const std::vector<Action>& actions) {
    Restart();
    for (std::size_t i = 0; i < actions.size(); ++i)
      if (auto fault = Step(actions[i])) return QString("after action %1: %2").arg(i + 1).arg(*fault);
    return std::nullopt;
  }

  std::optional<QString> Step(const Action& action) {
    modelCannotSay_ = unreachable_ = false;
    Perform(action);
    if (unreachable_) return QString("the main window does not come forward");
    if (!MainShown() && std::none_of(std::begin(kAll), std::end(kAll), Shown)) Restart();
    return Check();
  }

  void Restart() {
    CloseEveryWindow();
    QLocale::setDefault(locale_);
    StartProgram();
    model_ = SessionModel::Started();
  }

  const SessionModel& model() const { return model_; }

 private:
  static constexpr Window kAll[] = {Window::Density, Window::Settings, Window::About, Window::Temperature,
                                    Window::Humidity};

  Form1& main() { return Form1::Get(); }
  TextBox* field(int index) { return QList<TextBox*>{main().Text1, main().Text2, main().Text3, main().Text4}[index]; }

  void Perform(const Action& a) {
    const bool mainUp = MainShown();
    switch (a.kind) {
      case Kind::Type:
        if (!mainUp) return;
        if (!BringForward(field(a.what))) unreachable_ = true;
        // Long texts and those beyond Latin-1 arrive by the clipboard.
        if (a.text.size() > 40 || a.text.toLatin1() != a.text.toUtf8())
          Paste(field(a.what), a.text);
        else
          TypeInto(field(a.what), a.text);
        model_.fields[a.what] = a.text;
        return;
      case Kind::Calculate:
        if (!mainUp) return;
        QTest::mouseClick(main().Command1, Qt::LeftButton);
        return model_.Recalculate();
      case Kind::CalculateByEnter:
        if (!mainUp) return;
        if (!BringForward(main().Command1)) unreachable_ = true;
        QTest::keyClick(main().Command1, Qt::Key_Return);
        return model_.Recalculate();
      case Kind::DewPoint:
        if (!mainUp) return;
        ClickOnMenuBar(main().menuBar(), main().DewPoint);
        modelCannotSay_ = !model_.DewPoint();
        return;
      case Kind::AlwaysOnTop:
        if (!mainUp || !main().mnuTopmost->isEnabled()) return;
        main().mnuTopmost->trigger();
        model_.topmostChecked = !model_.topmostChecked;
        return;
      case Kind::Open: return Open(Window(a.what), a.how % 3, a.amount % 2);
      case Kind::Close:
        if (QWidget* window = LoadedWindow(Window(a.what)); window && window->isVisible()) {
          window->close();
          if (Window(a.what) == Window::Settings) model_.LoadMainIfClosed();
          model_.open.erase(Window(a.what));
        }
        return;
      case Kind::Slide: return Slide(a);
      case Kind::Scale: return ChooseScale(Scale(a.what + 1), a.how);
      case Kind::SettingsOk:
        if (!Shown(Window::Settings)) return;
        QTest::mouseClick(Form5::Get().Button1, Qt::LeftButton);
        model_.LoadMainIfClosed();
        model_.open.erase(Window::Settings);
        return;
      case Kind::CloseMain:
        if (!mainUp) return;
        main().close();
        model_.mainLoaded = false;
        return;
    }
  }

  void Open(Window window, int route, int second) {
    if (!MainShown()) return;
    const bool adjuster = window == Window::Temperature || window == Window::Humidity;
    if (!adjuster) {
      if (window == Window::About)
        ClickOnMenuBar(main().menuBar(), main().About);
      else
        (window == Window::Density ? main().Transparency : main().Settings)->trigger();
    } else {
      TextBox* box = field(window == Window::Temperature ? second * 2 : second * 2 + 1);
      if (route == 0) {
        QTest::mouseDClick(box, Qt::LeftButton);
      } else {
        if (!BringForward(box)) unreachable_ = true;
        QTest::keyClick(box, route == 1 ? Qt::Key_F4 : Qt::Key_Down, route == 1 ? Qt::NoModifier : Qt::AltModifier);
      }
    }
    model_.Open(window);
  }

  // The model says where the thumb goes, by this system's convention; the program is then read.
  void Slide(const Action& a) {
    Slider* slider = SliderNumber(a.what);
    if (!slider) return;
    const SliderRange range = RangeOf(a.what);
    const int before = model_.positions[a.what];
    int after = before;
    switch (a.how) {
      case ByKey: {
        const int hold = KeyHoldOf(a.amount);
        const Qt::Key key =
            hold == NumLockOn ? WithNumLockOn(kSliderKeys[KeyOf(a.amount)]) : kSliderKeys[KeyOf(a.amount)];
        QTest::keyClick(slider, key, kKeyHoldModifiers[hold]);
        after = AfterKey(range, before, key, kKeyHoldModifiers[hold], os::CommonControlsSliderKeys());
        break;
      }
      case ByWheel:
        TurnWheel(slider, WheelUpOf(a.amount), kWheelModifiers[WheelHoldOf(a.amount)]);
        after = AfterWheel(range, before, WheelUpOf(a.amount), kWheelModifiers[WheelHoldOf(a.amount)]);
        break;
      case ByDrag:
        slider->setSliderDown(true);
        slider->setSliderPosition(a.amount);
        slider->setSliderDown(false);
        after = Within(range, a.amount);
        break;
      default:
        QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(a.amount);
        after = Within(range, a.amount);
        break;
    }
    if (after == before) return;
    model_.LoadMainIfClosed();
    model_.Slide(a.what, after);
  }

  void ChooseScale(Scale scale, int byScreenReader) {
    if (!Shown(Window::Settings)) return;
    OptionButton* option = ScaleOptions()[int(scale) - 1];
    if (byScreenReader) {
      // A toggle of the option already chosen changes nothing.
      if (option->isChecked()) return;
      QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
          QAccessibleActionInterface::toggleAction());
    } else {
      QTest::mouseClick(option, Qt::LeftButton);
    }
    model_.LoadMainIfClosed();
    model_.ChooseScale(scale);
  }

  std::optional<QString> Check() {
    for (Window window : kAll) {
      int copies = 0;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && LoadedWindow(window) && widget->metaObject() == LoadedWindow(window)->metaObject())
          ++copies;
      if (copies > 1) return QString("%1 copies of the %2 window").arg(copies).arg(kWindowNames[int(window)]);
      // The Density window closes itself when its slider loses the focus.
      if (window == Window::Density && !Shown(window)) model_.open.erase(window);
      if (Shown(window) != bool(model_.open.count(window)))
        return QString("the %1 window is %2").arg(kWindowNames[int(window)], Shown(window) ? "open" : "closed");
    }
    if (MainShown() != model_.mainLoaded) return QString("the main window is %1").arg(MainShown() ? "open" : "closed");
    if (!model_.mainLoaded) return std::nullopt;
    if (auto fault = CheckSliderWindows()) return fault;
    for (int index = 0; index < 4; ++index) {
      const QString shown = field(index)->Text();
      if (modelCannotSay_ && index == 2) model_.fields[index] = shown;
      if (shown != model_.fields[index])
        return QString("%1 shows %2, not %3").arg(kFieldNames[index], Quoted(shown), Quoted(model_.fields[index]));
    }
    if (modelCannotSay_) model_.Recalculate();
    const QString unit = UnitSymbol(model_.scale);
    for (Label* label : {main().Label5, main().Label3}) {
      const bool startingCaption = model_.scale == Scale::Fahrenheit && label->Caption() == QStringLiteral(u"\u00BAF");
      if (label->Caption() != unit && !startingCaption)
        return QString("a unit label shows %1 in %2").arg(label->Caption(), kScaleNames[int(model_.scale) - 1]);
    }
    if (Module1::TempScale != int(model_.scale)) return QString("the scale is %1").arg(Module1::TempScale);
    if (Shown(Window::Settings) && !ScaleOptions()[int(model_.scale) - 1]->isChecked())
      return QString("Settings does not show %1 chosen").arg(kScaleNames[int(model_.scale) - 1]);
    if (main().Label1->Caption() != model_.firstResult || main().Label8->Caption() != model_.secondResult)
      return QString("the results are %1 and %2, not %3 and %4")
          .arg(Quoted(main().Label1->Caption()), Quoted(main().Label8->Caption()), Quoted(model_.firstResult),
               Quoted(model_.secondResult));
    if (main().mnuTopmost->isChecked() != model_.topmostChecked)
      return QString("Always On Top is %1checked").arg(model_.topmostChecked ? "not " : "");
    if (model_.topmostChecked && !InTopmostBand(&main())) return "checked Always On Top, but not top-most";
    const auto alpha = GetLayeredWindowAttributes(main().hWnd());
    if (alpha != model_.opacity)
      return QString("the main window's opacity is %1, not %2")
          .arg(alpha ? *alpha : -1)
          .arg(model_.opacity.value_or(-1));
    if ((GetWindowLongA(main().hWnd(), GWL_EXSTYLE) & WS_EX_LAYERED) && !alpha)
      return "the main window is layered without an opacity";
    return std::nullopt;
  }

  // Every open slider window: each thumb where the model put it, its drag tip's text, the labels.
  std::optional<QString> CheckSliderWindows() {
    for (int index = 0; index < kSliderCount; ++index) {
      const Slider* slider = SliderNumber(index);
      if (!slider) continue;
      if (slider->Value() != model_.positions[index])
        return QString("the %1 is at %2, not %3")
            .arg(kSliderNames[index])
            .arg(slider->Value())
            .arg(model_.positions[index]);
      if (slider->Text() != model_.tips[index])
        return QString("the %1's drag tip says %2, not %3")
            .arg(kSliderNames[index], Quoted(slider->Text()), Quoted(model_.tips[index]));
    }
    struct LabelShown {
      const char* name;
      const Label* label;
      QString expected;
    };
    QList<LabelShown> labels;
    if (Shown(Window::Humidity))
      labels << LabelShown{"Relative Humidity's Label1", Form3::Get().Label1, model_.humidityLabels[0]}
             << LabelShown{"Relative Humidity's Label2", Form3::Get().Label2, model_.humidityLabels[1]};
    if (Shown(Window::Temperature))
      labels << LabelShown{"Temperature's Label1", Form4::Get().Label1, model_.temperatureLabels[0]}
             << LabelShown{"Temperature's Label3", Form4::Get().Label3, model_.temperatureLabels[1]}
             << LabelShown{"Temperature's Label4", Form4::Get().Label4, model_.temperatureLabels[2]}
             << LabelShown{"Temperature's Label2", Form4::Get().Label2, model_.temperatureLabels[3]};
    for (const auto& [name, label, expected] : labels)
      if (label->Caption() != expected)
        return QString("%1 shows %2, not %3").arg(name, Quoted(label->Caption()), Quoted(expected));
    return std::nullopt;
  }

  QLocale locale_;
  SessionModel model_;
  bool modelCannotSay_ = false;
  bool unreachable_ = false;
};

// The shortest sequence found that still fails: halves, then ever smaller pieces, left out while the
// failure stays.
std::vector<Action> Shrunk(Session& session, std::vector<Action> actions) {
  int replays = 0;
  for (std::size_t piece = actions.size() / 2; piece >= 1 && replays<400; piece = piece> 1 ? piece / 2 : 0) {
    for (std::size_t start = 0; start + piece <= actions.size() && replays < 400;) {
      std::vector<Action> shorter = actions;
      shorter.erase(shorter.begin() + start, shorter.begin() + start + piece);
      ++replays;
      if (session.Replay(shorter))
        actions = shorter;
      else
        start += piece;
    }
  }
  return actions;
}

QString Script(const std::vector<Action>& actions) {
  QStringList lines;
  for (const Action& action : actions) lines << Describe(action);
  return lines.join("; ");
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Action>)

// Random sessions of a user against a model of what the user should see, checked after every action.
// A failure prints its seed and the shortest sequence of actions that still fails, ready to become a
// regular test.
class RandomSessionsTest : public GuiTest {
  Q_OBJECT

  void init() override {}
  void cleanup() override {
    GuiTest::cleanup();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  static int Seconds() { return qEnvironmentVariableIntValue("TERVANE_SWEEP_SECONDS"); }

  void RunSessions(quint32 seed, int sessions, int actionsEach, qint64 milliseconds) {
    std::mt19937 random(seed);
    QElapsedTimer clock;
    clock.start();
    int done = 0, steps = 0;
    for (; done < sessions || clock.elapsed() < milliseconds; ++done) {
      const QLocale locale = std::bernoulli_distribution(0.5)(random)
                                 ? QLocale(QLocale::German, QLocale::Germany)
                                 : QLocale(QLocale::English, QLocale::UnitedStates);
      Session session(locale);
      session.Restart();
      std::vector<Action> actions;
      for (int i = 0; i < actionsEach; ++i) {
        actions.push_back(Draw(random, session.model()));
        ++steps;
        if (const auto fault = session.Step(actions.back())) {
          const std::vector<Action> shortest = Shrunk(session, actions);
          const auto again = session.Replay(shortest);
          QFAIL(qPrintable(QString("seed %1, session %2 (%3): %4\nshortest: %5\nfails with: %6")
                               .arg(seed)
                               .arg(done + 1)
                               .arg(locale.name(), *fault, Script(shortest), again.value_or(*fault))));
        }
      }
      CloseEveryWindow();
    }
    qInfo("seed %u: %d sessions, %d actions", seed, done, steps);
  }

 private slots:
  // What the sweep found, kept as it printed it.
  void foundSequences_data() {
    QTest::addColumn<std::vector<Action>>("actions");
    QTest::newRow("Enter on Calculate after the main window comes back from Settings")
        << std::vector<Action>{Do(Kind::CalculateByEnter), Do(Kind::Open, int(Window::Settings)),
                               Action{Kind::Type, 2, 0, 0, "1e309"}, Do(Kind::CalculateByEnter)};
    QTest::newRow("Settings follows the main window loaded anew") << std::vector<Action>{
        Do(Kind::Open, int(Window::Settings)), Do(Kind::Scale, int(Scale::Kelvin) - 1),
        Do(Kind::Open, int(Window::Density)), Do(Kind::CloseMain), Do(Kind::Slide, 0, ByScreenReader, 50)};
  }
  void foundSequences() {
    QFETCH(std::vector<Action>, actions);
    Session session(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto fault = session.Replay(actions);
    QVERIFY2(!fault, qPrintable(fault.value_or(QString()) + "\nin: " + Script(actions)));
  }

  void fixedSeeds_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) QTest::addRow("seed %u", seed) << seed;
  }
  void fixedSeeds() {
    QFETCH(quint32, seed);
    RunSessions(seed, 6, 60, 0);
  }

  // A new seed each run, printed, for as long as the environment allows.
  void timeSeeded() {
    const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
    qInfo("time-seeded sweep: seed %u", seed);
    RunSessions(seed, 1, 60, qint64(Seconds()) * 1000);
  }
};

GUI_TEST_MAIN(RandomSessionsTest)
#include "tst_RandomSessions.moc"
