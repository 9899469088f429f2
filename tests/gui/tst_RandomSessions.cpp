// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <random>

#include "GuiTest.h"
#include "SessionDriver.h"

namespace {

// Texts a person may type: numbers of the current scale in the locale's writing, and everything else.
class TextSource {
 public:
  // Keeps a reference to the caller's generator, so each text drawn here moves on the same
  // sequence that chooses the actions. An extra draw anywhere changes everything that follows it
  // for a given seed. The generator must outlive this object.
  explicit TextSource(std::mt19937& random) : random_(random) {}

  // The range is drawn in Celsius and converted afterwards, so each scale gets the same span of
  // real temperatures: -60 to 120 is -76 to 248 in Fahrenheit. About three texts in ten come from
  // nasty() instead.
  QString temperature(Scale scale) {
    if (chance(0.3)) return nasty();
    const double celsius = uniform(-60, 120);
    return decimals(ConvertTemperature(Scale::Celsius, scale, celsius));
  }
  // Runs to 110 so that humidities above 100 turn up among the ordinary numbers too.
  QString humidity() { return chance(0.3) ? nasty() : decimals(uniform(0, 110)); }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  QString decimals(double x) {
    const int places = std::uniform_int_distribution<int>(0, 2)(random_);
    // Written with the locale's decimal sign, since the field is read in that locale. The group
    // separator is taken out, so 1234.5 in German would be "1234,5" and not "1.234,5".
    return QLocale().toString(x, 'f', places).remove(QLocale().groupSeparator());
  }
  QString nasty() {
    // Built at the first call and kept. The added texts are mostly readable numbers far outside
    // the ordinary range, such as -500, which is below absolute zero in each of the scales.
    static const QStringList texts =
        HostileTexts() + QStringList{"1e300", "-1e300", "-273.15", "-500", "4000", "1e6", "2.5e11", "0"};
    return texts[std::uniform_int_distribution<int>(0, int(texts.size()) - 1)(random_)];
  }

  std::mt19937& random_;
};

// Draws the next action from the generator, fitted to what the model shows now.
Action Draw(std::mt19937& random, const SessionModel& model) {
  // Gives 0 to n - 1, so n must be at least 1.
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  TextSource texts(random);
  const std::vector<std::pair<int, Kind>> weights = {
      {30, Kind::Type},       {8, Kind::Calculate},   {3, Kind::CalculateByEnter},
      {4, Kind::DewPoint},    {4, Kind::AlwaysOnTop}, {15, Kind::Open},
      {7, Kind::Close},       {22, Kind::Slide},      {8, Kind::Scale},
      {2, Kind::SettingsOk},  {2, Kind::CloseMain},   {6, Kind::Press},
      {4, Kind::SettingsKey}, {10, Kind::Edit},       {6, Kind::MenuEntry},
      {3, Kind::RightClick}};
  // The weights are shares of their sum, 134, not percentages, so a kind can be added without
  // adjusting the others. It does shift what the known seeds draw.
  int total = 0;
  for (const auto& [weight, kind] : weights) total += weight;
  // The ticket is less than the total, so the loop always finds a kind. A ticket of 40 goes to 10
  // after Type, to 2 after Calculate and to -1 after CalculateByEnter, which is chosen.
  int ticket = pick(total);
  Kind kind = Kind::Type;
  for (const auto& [weight, candidate] : weights)
    if ((ticket -= weight) < 0) {
      kind = candidate;
      break;
    }
  // The zeros and the empty text stand for every parameter that the chosen kind does not set
  // below.
  Action action{kind, 0, 0, 0, {}};
  switch (kind) {
    case Kind::Type:
      action.what = pick(4);
      // Fields count from 0, so the odd ones are Text2 and Text4, the humidities. Temperatures are
      // drawn in the scale the model holds now, which an earlier action may have changed.
      action.text = action.what % 2 ? texts.humidity() : texts.temperature(model.scale);
      break;
    case Kind::Open:
    case Kind::Close:
      action.what = pick(5);
      action.how = pick(OpenRoutes);
      action.amount = pick(2);
      break;
    case Kind::Press:
      // Six, not five as for Open and Close: the main window takes keys as well.
      action.what = pick(6);
      action.how = pick(WindowKeys);
      break;
    case Kind::Slide: {
      action.what = pick(5);
      action.how = pick(SlideWays);
      if (action.how == ByKey) {
        // One number carries both the key and what is held with it, so the range is the product of
        // the two counts.
        action.amount = pick(kSliderKeyCount * KeyHolds);
      } else if (action.how == ByWheel) {
        // Two directions for each hold.
        action.amount = pick(2 * WheelHolds);
      } else if (action.how == ByTrackClick) {
        action.amount = pick(100);
      } else {
        // The temperature sliders run to 400, the others to 100; an end, or beyond it, now and then.
        const int maximum = RangeOf(action.what).maximum;
        const int ends[] = {-30, 0, maximum, maximum + 30};
        // One draw in six takes an end or a value beyond it: for a maximum of 400 that is -30, 0,
        // 400 or 430. The others are spread evenly from 0 to the maximum, both included.
        action.amount = pick(6) == 0 ? ends[pick(4)] : pick(maximum + 1);
      }
      break;
    }
    case Kind::Scale:
      action.what = pick(4);
      action.how = pick(2);
      break;
    case Kind::SettingsKey: action.how = pick(SettingsKeys); break;
    case Kind::Edit: {
      action.what = pick(4);
      action.how = pick(EditWays);
      action.amount = pick(3);
      // Fragments rather than whole numbers: added to what the field holds, they can complete a
      // number, spoil it or, when empty, type nothing. The decimal sign follows the locale of the
      // session.
      const QString typed[] = {"", "5", "0", QLocale().decimalPoint() + "5", "-"};
      action.text = typed[pick(5)];
      break;
    }
    case Kind::MenuEntry:
      action.what = pick(4);
      // Relies on the three ways to open a context menu having consecutive values from ByShiftF10
      // on.
      action.how = ByShiftF10 + pick(3);
      action.amount = pick(FieldEntries);
      break;
    case Kind::RightClick:
      action.what = pick(6);
      // Five is the largest number of controls in a window that are not fields, the count for
      // Settings in theRightButtonOnEachControl_data.
      action.how = pick(5);
      break;
    case Kind::DewPoint:
    case Kind::AlwaysOnTop: action.how = pick(2); break;
    // Calculate, CalculateByEnter, SettingsOk and CloseMain take no parameters. A new kind that
    // does need its own case above, or it runs with zeros only.
    default: break;
  }
  return action;
}

}  // namespace

// Random sessions of a user against a model of what the user should see, checked after every action.
// A failure prints its seed and the shortest sequence of actions that still fails, ready to become a
// regular test.
class RandomSessionsTest : public GuiTest {
  Q_OBJECT

  void init() override {}
  // A session may have ended in German; the next test must not inherit that locale.
  void cleanup() override {
    GuiTest::cleanup();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // Gives 0 when the variable is unset or not a number, and the time-seeded sweep then stops after
  // its first session.
  static int Seconds() { return qEnvironmentVariableIntValue("TERVANE_SWEEP_SECONDS"); }

  // Plays sessions of random actions until both limits are met: at least the given number of
  // sessions, and at least the given time. The clock is read only between sessions, so a session
  // that has begun runs to its end. With 0 milliseconds the count alone decides, which makes the
  // work for a seed the same on each run.
  void RunSessions(quint32 seed, int sessions, int actionsEach, qint64 milliseconds) {
    // The one source of chance: locale, actions and texts all come from it in turn. The standard
    // fixes the numbers of mt19937 but not how distributions use them, so a seed repeats its
    // sessions only with the same standard library.
    std::mt19937 random(seed);
    QElapsedTimer clock;
    clock.start();
    int done = 0, steps = 0;
    for (; done < sessions || clock.elapsed() < milliseconds; ++done) {
      const QLocale locale = std::bernoulli_distribution(0.5)(random)
                                 ? QLocale(QLocale::German, QLocale::Germany)
                                 : QLocale(QLocale::English, QLocale::UnitedStates);
      SessionDriver session(locale);
      session.Restart();
      std::vector<Action> actions;
      for (int i = 0; i < actionsEach; ++i) {
        // Drawn from the model as the previous step left it, so actions cannot be prepared ahead
        // of the loop.
        actions.push_back(Draw(random, session.model()));
        ++steps;
        if (const auto fault = session.Step(actions.back())) {
          // Printed before the shrinking, which may not end before the test's time does.
          qWarning("seed %u, session %d: %s after: %s", seed, done + 1, qPrintable(*fault),
                   qPrintable(Script(actions)));
          const std::vector<Action> shortest = Shrunk(session, actions);
          // Replayed once more because the shortened sequence may fail in another way than the
          // full one; if it does not fail this time, the first fault is reported again. QFAIL
          // returns from this function only, so a caller must do no more checks after it.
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
    // A row holds actions only. What should be seen after them is worked out by the model during
    // the replay, so a new finding needs just its printed script and a name.
    QTest::addColumn<std::vector<Action>>("actions");
    QTest::newRow("Enter on Calculate after the main window comes back from Settings")
        << std::vector<Action>{Do(Kind::CalculateByEnter), Do(Kind::Open, int(Window::Settings)),
                               Action{Kind::Type, 2, 0, 0, "1e309"}, Do(Kind::CalculateByEnter)};
    QTest::newRow("Settings follows the main window loaded anew") << std::vector<Action>{
        Do(Kind::Open, int(Window::Settings)), Do(Kind::Scale, int(Scale::Kelvin) - 1),
        Do(Kind::Open, int(Window::Density)), Do(Kind::CloseMain), Do(Kind::Slide, 0, ByScreenReader, 50)};
    // The long text is 100000 zeros, followed by one of three characters, before the menu opens at
    // the field.
    QTest::newRow("the Menu key on a field whose long text just gave way to a short one")
        << std::vector<Action>{Do(Kind::Open, int(Window::About)), TypeText(2, QString(100000, '0')),
                               PressIn(int(Window::About), Escape), TypeText(2, "1.5"), OpenFrom(2, ByMenuKey)};
    QTest::newRow("Space on an option chooses it, loading the main window again")
        << std::vector<Action>{Do(Kind::Open, int(Window::Settings)), Do(Kind::Scale, int(Scale::Kelvin) - 1),
                               Do(Kind::CloseMain), Do(Kind::SettingsKey, 0, SpaceKey)};
    QTest::newRow("Settings writes the unit as it closes, into a main window loaded anew") << std::vector<Action>{
        Do(Kind::Open, int(Window::Settings)), Do(Kind::CloseMain), Do(Kind::Close, int(Window::Settings))};
    QTest::newRow("Tab from OK to the chosen option, after the focus came back to one a screen reader unchose")
        << std::vector<Action>{Do(Kind::Open, int(Window::Settings)),      Do(Kind::Scale, int(Scale::Rankine) - 1),
                               Do(Kind::Scale, int(Scale::Kelvin) - 1, 1), TypeText(0, "1e6"),
                               PressIn(int(Window::Settings), Tab),        PressIn(int(Window::Settings), Tab)};
    QTest::newRow("Ctrl+Z after keys typed at the end of a text that Shift+Tab selected")
        << std::vector<Action>{TypeText(3, "-273.15"), Do(Kind::CalculateByEnter), PressIn(kMainWindow, ShiftTab),
                               EditAtTheEnd(3, 0, "-"), UndoIn(3)};
    QTest::newRow("Ctrl+Z after keys typed where Ctrl+Z took back a replaced text") << std::vector<Action>{
        TypeText(2, "48.13"), TypeText(2, "153.69"), UndoIn(2), EditAtTheEnd(2, 0, "0"), UndoIn(2)};
    QTest::newRow("End alone in a marked field leaves its mark")
        << std::vector<Action>{TypeText(0, "0x10"), Do(Kind::CalculateByEnter), EditAtTheEnd(0, 0, "")};
    QTest::newRow("keys typed after the context menu's Delete start a run of their own")
        << std::vector<Action>{FromMenu(3, DeleteEntry, ByShiftF10), TypeText(3, "12abc"), UndoIn(3)};
    QTest::newRow("the menu bar by keys after the mouse chose from a field's context menu")
        << std::vector<Action>{FromMenu(3, SelectAllEntry, ByMouseMenu), Do(Kind::Open, int(Window::About), 1)};
    QTest::newRow("the menu bar by keys after a field's context menu opened by the mouse closed by Esc")
        << std::vector<Action>{FromMenu(1, UndoEntry, ByMouseMenu), Do(Kind::Open, int(Window::About), 1)};
    QTest::newRow("a slide that loads the main window anew gives it the focus, and Density closes")
        << std::vector<Action>{Do(Kind::Open, int(Window::Density)), Do(Kind::CloseMain),
                               Do(Kind::Slide, 0, ByScreenReader, 33)};
    QTest::newRow("a drag whose window closes under the pointer ends at the last move the slider saw")
        << std::vector<Action>{Do(Kind::Open, int(Window::Density), 1), Do(Kind::CloseMain), DragTo(0, 99)};
    QTest::newRow("keys that leave a marked text as it was clear its mark") << std::vector<Action>{
        TypeText(3, "63.45"), EditAtTheEnd(3, 2, ".5"), Do(Kind::Calculate), EditAtTheEnd(3, 2, ".5")};
  }
  void foundSequences() {
    QFETCH(std::vector<Action>, actions);
    // Always English, because the rows write their numbers with a decimal point.
    SessionDriver session(QLocale(QLocale::English, QLocale::UnitedStates));
    // This body serves four more tests below: each has its own _data slot, and QFETCH reads the
    // row of whichever test is running. Their column must therefore keep the name and type used
    // here.
    const auto fault = session.Replay(actions);
    QVERIFY2(!fault, qPrintable(fault.value_or(QString()) + "\nin: " + Script(actions)));
  }

  // The wheel with each hold, on a horizontal slider and a vertical one, away from their ends: the draw
  // reaches each pair only now and then.
  void theWheelWithEachHold_data() {
    QTest::addColumn<std::vector<Action>>("actions");
    const std::pair<Window, int> sliders[] = {{Window::Density, DensitySlider},
                                              {Window::Humidity, FirstHumiditySlider}};
    for (const auto& [window, slider] : sliders)
      for (int hold = 0; hold < WheelHolds; ++hold)
        for (bool up : {true, false}) {
          // The slider is first put at 50, so that a turn of the wheel in either direction has
          // room to move it.
          const std::vector<Action> actions{Do(Kind::Open, int(window)), Do(Kind::Slide, slider, ByScreenReader, 50),
                                            SlideByWheel(slider, up, WheelHold(hold))};
          QTest::addRow("%s", qPrintable(Script(actions))) << actions;
        }
  }
  void theWheelWithEachHold() { foundSequences(); }

  // The right button on each control that is not a field, its window just opened.
  void theRightButtonOnEachControl_data() {
    QTest::addColumn<std::vector<Action>>("actions");
    // Each pair is a window and its number of such controls, 13 rows in all. A control added to a
    // window is covered only once its count here goes up.
    const std::pair<int, int> targets[] = {{kMainWindow, 2},           {int(Window::Settings), 5},
                                           {int(Window::About), 1},    {int(Window::Temperature), 2},
                                           {int(Window::Humidity), 2}, {int(Window::Density), 1}};
    for (const auto& [window, controls] : targets)
      for (int control = 0; control < controls; ++control) {
        std::vector<Action> actions{RightClickOn(window, control)};
        // The main window is open from the start; the others have to be opened before the click.
        if (window != kMainWindow) actions.insert(actions.begin(), Do(Kind::Open, window));
        QTest::addRow("%s", qPrintable(Script(actions))) << actions;
      }
  }
  void theRightButtonOnEachControl() { foundSequences(); }

  // Redo after Ctrl+Z, by each key and from the context menu: what it puts again, how far, and what forgets it.
  void redoAfterUndo_data() {
    QTest::addColumn<std::vector<Action>>("actions");
    // The rows differ in what happens between undo and redo: nothing, more typing, the menu's own
    // Redo, or a command such as DewPoint or Calculate. The first row asks for a third redo after
    // only two undos, so the last one has nothing left to put back.
    const std::vector<Action> rows[] = {
        {TypeText(0, "21"), EditAtTheEnd(0, 1, ""), UndoIn(0), UndoIn(0), RedoIn(0), RedoIn(0), RedoIn(0)},
        {TypeText(1, "40"), EditAtTheEnd(1, 0, "5"), UndoIn(1), RedoIn(1, true), UndoIn(1), FromMenu(1, RedoEntry)},
        {TypeText(3, "12"), UndoIn(3), EditAtTheEnd(3, 0, "7"), RedoIn(3), FromMenu(3, RedoEntry, ByShiftF10)},
        {FromMenu(2, CutEntry), FromMenu(2, PasteEntry), EditAtTheEnd(2, 1, "9"), UndoIn(2), UndoIn(2), RedoIn(2),
         EditAtTheEnd(2, 0, "3"), UndoIn(2), UndoIn(2)},
        {TypeText(0, "25"), TypeText(1, "50"), TypeText(2, "7"), UndoIn(2), Do(Kind::DewPoint), RedoIn(2)},
        {TypeText(0, "0x10"), EditAtTheEnd(0, 1, ""), UndoIn(0), Do(Kind::Calculate), RedoIn(0)},
        {TypeText(1, "40"), TypeText(1, "45"), UndoIn(1), UndoIn(1), RedoIn(1), EditAtTheEnd(1, 0, "5"), UndoIn(1)}};
    for (const std::vector<Action>& actions : rows) QTest::addRow("%s", qPrintable(Script(actions))) << actions;
  }
  void redoAfterUndo() { foundSequences(); }

  // The active window closed while others stay open, each way it closes.
  void closedAmongOthers_data() {
    QTest::addColumn<std::vector<Action>>("actions");
    // The last action of each row closes the window opened just before it, by OK, Esc, Alt+F4 and
    // the plain close in turn, with the main window and one other still open.
    const std::vector<Action> rows[] = {
        {Do(Kind::Open, int(Window::Temperature)), Do(Kind::Open, int(Window::Settings)), Do(Kind::SettingsOk)},
        {Do(Kind::Open, int(Window::Humidity)), Do(Kind::Open, int(Window::About)),
         PressIn(int(Window::About), Escape)},
        {Do(Kind::Open, int(Window::Temperature)), Do(Kind::Open, int(Window::Humidity)),
         PressIn(int(Window::Humidity), AltF4)},
        {Do(Kind::Open, int(Window::Humidity)), Do(Kind::Open, int(Window::Temperature)),
         Do(Kind::Close, int(Window::Temperature))}};
    for (const std::vector<Action>& actions : rows) QTest::addRow("%s", qPrintable(Script(actions))) << actions;
  }
  void closedAmongOthers() { foundSequences(); }

  void fixedSeeds_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) QTest::addRow("seed %u", seed) << seed;
  }
  void fixedSeeds() {
    QFETCH(quint32, seed);
    // Six sessions of 60 actions, so the eight seeds together check 2880 actions on every run.
    RunSessions(seed, 6, 60, 0);
  }

  // A new seed each run, printed, for as long as the environment allows; a printed seed again when the
  // environment names it.
  void timeSeeded() {
    bool named = false;
    // The flag tells a seed of 0 from a variable that is unset or unreadable: both convert to 0,
    // but only the first counts as named.
    const quint32 again = qEnvironmentVariable("TERVANE_SWEEP_SEED").toUInt(&named);
    // Only the low 32 bits of the clock are kept, which is why the seed is printed before the
    // sweep starts: it cannot be read back from the time alone.
    const quint32 seed = named ? again : quint32(QDateTime::currentMSecsSinceEpoch());
    qInfo("time-seeded sweep: seed %u", seed);
    // Widened before the multiplication, so that a long sweep in seconds does not overflow an int
    // in milliseconds.
    RunSessions(seed, 1, 60, qint64(Seconds()) * 1000);
  }
};

GUI_TEST_MAIN(RandomSessionsTest)
#include "tst_RandomSessions.moc"
