// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionModel.h"

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/reference/DewPointReference.h"
#include "tests/reference/GoffGratch.h"

namespace {

// What the calculation takes from a field: nothing typed, a number, or text it cannot use.
struct Reading {
  bool empty = false;
  std::optional<double> number;
};
Reading Read(const QString& text) { return {text.isEmpty(), NumberIn(text)}; }

// A saturation pressure; nothing when the field cannot be read, 0 when it is empty.
std::optional<double> SaturationOf(Scale scale, const Reading& temperature) {
  if (temperature.empty) return 0.0;
  if (!temperature.number) return std::nullopt;
  return GoffGratchPressure(ConvertTemperature(scale, Scale::Celsius, *temperature.number));
}

const QString kFieldAtFault = QStringLiteral("No result: a field it needs cannot be read");

// A result's caption and why it is blank.
std::pair<QString, QString> Percent(std::optional<double> vapour, double saturation) {
  if (!vapour) return {{}, kFieldAtFault};
  const double whole = std::nearbyint((*vapour / saturation) * 100);
  if (!(whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max()))
    return {{}, QStringLiteral("No result: too large for a whole number")};
  return {QString::number(static_cast<qint64>(whole)), {}};
}

const QString kTooLarge = QStringLiteral("Too large a number for the calculation");

// A number as the locale writes it, in parts: a sign, whole digits, fraction digits, an exponent with its sign.
struct WrittenNumber {
  bool negative = false;
  QString whole, fraction, exponent;
};

bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
// The typographic minus U+2212 too, as text pasted from documents has it.
bool IsSign(QChar c) { return c == u'+' || c == u'-' || c == QChar(0x2212); }

// Spaces around it, a sign, digits with at most one decimal separator of the locale, an exponent; no group
// separators, no digits of other scripts, nothing else.
std::optional<WrittenNumber> Parts(const QString& text) {
  const QString point = QLocale().decimalPoint();
  WrittenNumber number;
  qsizetype at = 0;
  const auto digitsInto = [&](QString& digits) {
    while (at < text.size() && IsDigit(text[at])) digits += text[at++];
  };
  if (at < text.size() && IsSign(text[at])) number.negative = text[at++] != u'+';
  digitsInto(number.whole);
  if (QStringView(text).mid(at).startsWith(point)) {
    at += point.size();
    digitsInto(number.fraction);
  }
  if (number.whole.isEmpty() && number.fraction.isEmpty()) return std::nullopt;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    ++at;
    if (at < text.size() && IsSign(text[at]) && text[at++] != u'+') number.exponent = "-";
    const qsizetype signLength = number.exponent.size();
    digitsInto(number.exponent);
    if (number.exponent.size() == signLength) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  return number;
}

// A number as written, read: a double, or nothing with whether it lies beyond the doubles.
struct ReadNumber {
  std::optional<double> number;
  bool beyondDoubles = false;
};

ReadNumber ReadWritten(const QString& text) {
  const std::optional<WrittenNumber> parts = Parts(text.trimmed());
  if (!parts) return {};
  const auto& [negative, whole, fraction, exponent] = *parts;
  const std::string plain = (QString(negative ? "-" : "") + (whole.isEmpty() ? "0" : whole) + "." + fraction + "e" +
                             (exponent.isEmpty() ? "0" : exponent))
                                .toStdString();
  double x = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), x);
  if (error == std::errc()) return {x};
  // Beyond the doubles: too large is no number, too close to zero is the zero it rounds to. The order of
  // magnitude is the exponent plus the places of the first significant digit.
  const QString digits = whole + fraction;
  const qsizetype first =
      std::find_if(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; }) - digits.begin();
  const bool exponentNegative = exponent.startsWith('-');
  const bool exponentLong = exponent.size() > 9;
  const long long places =
      exponentLong ? (exponentNegative ? -(1LL << 40) : (1LL << 40)) : exponent.toLongLong() + whole.size() - first;
  if (places > 0) return {std::nullopt, true};
  return {negative ? -0.0 : 0.0};
}

}  // namespace

std::optional<double> NumberIn(const QString& text) { return ReadWritten(text).number; }

QString MarkOf(const QString& text, bool needsANumber) {
  if (text.isEmpty()) return needsANumber ? QStringLiteral("Empty") : QString();
  const ReadNumber read = ReadWritten(text);
  if (read.number) return {};
  return read.beyondDoubles ? kTooLarge : QStringLiteral("Not a number");
}

QString FieldText(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15G", x == 0 ? 0.0 : x);
  return QString::fromLatin1(text).replace('.', QLocale().decimalPoint());
}

QString UnitSymbol(Scale scale) {
  switch (scale) {
    case Scale::Celsius: return QStringLiteral(u"\u00B0C");
    case Scale::Fahrenheit: return QStringLiteral(u"\u00B0F");
    case Scale::Kelvin: return QStringLiteral("K");
    case Scale::Rankine: return QStringLiteral(u"\u00B0R");
  }
  return {};
}

SessionModel SessionModel::Started() {
  SessionModel model;
  model.fields = {FieldText(64.4), "75", FieldText(71.6), "95"};
  model.mainFocus = 0;
  if (QGuiApplication::platformName().startsWith("wayland")) {
    model.topmostChecked = false;
    model.topmostUnavailable = "This desktop does not let a program keep its window above the others";
    model.densityUnavailable = "This desktop does not let a program change the opacity of its window";
  }
  model.Recalculate();
  return model;
}

void SessionModel::LoadMainIfClosed() {
  if (mainLoaded) return;
  SessionModel reloaded = Started();
  // The windows still open keep their sliders and labels.
  reloaded.open = open;
  reloaded.positions = positions;
  reloaded.tips = tips;
  reloaded.humidityLabels = humidityLabels;
  reloaded.temperatureLabels = temperatureLabels;
  reloaded.settingsFocus = settingsFocus;
  // The clipboard is the system's.
  reloaded.clipboard = clipboard;
  // Its load step shows it activated, with the focus on its first field, and Density loses its focus to it.
  reloaded.CameForward(std::nullopt);
  *this = reloaded;
}

namespace {

// The main window's tab chain: the fields by their tab index, then Calculate.
constexpr int kMainChain[] = {0, 2, 1, 3, 4};

int Tabbed(int at, int step) {
  const int place = int(std::find(std::begin(kMainChain), std::end(kMainChain), at) - std::begin(kMainChain));
  return kMainChain[(place + step + 5) % 5];
}

}  // namespace

bool SessionModel::PressIn(std::optional<Window> window, bool escape, bool enter, int tabStep) {
  if (!window) {
    if (tabStep) {
      mainFocus = Tabbed(mainFocus, tabStep);
      if (mainFocus < 4) CursorMoves(mainFocus);
    }
    if (enter && mainFocus == 4) Recalculate();
    return false;
  }
  switch (*window) {
    case Window::About:
      // OK is both the default and the cancel button.
      if (!escape && !enter) return false;
      open.erase(Window::About);
      return true;
    case Window::Settings:
      // The options are one stop, at the chosen one, as on both systems' desktops: Tab and Shift+Tab go
      // between it and OK.
      if (tabStep) settingsFocus = settingsFocus == 0 ? int(scale) : 0;
      // OK is neither default nor cancel: Enter presses it only where it has the focus.
      if (!enter || settingsFocus != 0) return false;
      CloseSettings();
      return true;
    default: return false;
  }
}

void SessionModel::Recalculate() {
  for (int field = 0; field < 4; ++field) marks[field] = MarkOf(fields[field]);
  const Reading t1 = Read(fields[0]), h1 = Read(fields[1]), t2 = Read(fields[2]), h2 = Read(fields[3]);
  const std::optional<double> S1 = SaturationOf(scale, t1);
  const auto vapour = [&S1](const Reading& humidity) -> std::optional<double> {
    if (!S1) return std::nullopt;
    if (humidity.empty) return 0.0;
    if (!humidity.number) return std::nullopt;
    return (*humidity.number / 100) * *S1;
  };
  if (t2.empty) return;
  const std::optional<double> S2 = SaturationOf(scale, t2);
  if (!S2) {
    firstResult = secondResult = QString();
    firstResultFault = secondResultFault = kFieldAtFault;
    return;
  }
  const double divisor = *S2 == 0 ? 1 : *S2;
  std::tie(firstResult, firstResultFault) = Percent(vapour(h1), divisor);
  std::tie(secondResult, secondResultFault) = Percent(vapour(h2), divisor);
}

void SessionModel::DewPoint() {
  const Reading t1 = Read(fields[0]), h1 = Read(fields[1]);
  if (t1.number && h1.number) {
    const double start = ConvertTemperature(scale, Scale::Celsius, *t1.number);
    const double e = GoffGratchPressure(start) * (*h1.number / 100);
    const double dewPoint =
        HundredthsByExtendedProduct(ConvertTemperature(Scale::Celsius, scale, DewPointCelsiusBySpans(start, e)));
    if (std::isfinite(dewPoint)) Write(2, FieldText(dewPoint));
  }
  Recalculate();
  // The dew point needs both its numbers, and says so after the results have.
  marks[0] = MarkOf(fields[0], true);
  marks[1] = MarkOf(fields[1], true);
}

void SessionModel::Type(int field, const QString& text, bool pasted) {
  if (pasted) {
    clipboard = text;
    undo[field].Paste(fields[field]);
  } else {
    undo[field].Replace(fields[field], text);
  }
  Change(field, text);
}

void SessionModel::Edit(int field, int backspaces, const QString& typed) {
  QString text = fields[field];
  for (int i = 0; i < backspaces && !text.isEmpty(); ++i) {
    if (i == 0) undo[field].Erase(text);
    // A character beyond the Basic Multilingual Plane goes at once, both its halves.
    const bool pair = text.size() > 1 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
    text.chop(pair ? 2 : 1);
  }
  if (!typed.isEmpty()) undo[field].Type(text);
  // End alone, or Backspace in an empty field, changes nothing, and the mark stays; keys that change the text
  // clear it, even where they leave the text as it was.
  const bool erased = backspaces > 0 && !fields[field].isEmpty();
  if (erased || !typed.isEmpty()) Change(field, text + typed);
}

// The line edit says its text changed whenever Ctrl+Z takes something back or Redo puts it again, which
// clears the mark.
void SessionModel::Undo(int field) {
  if (const auto before = undo[field].Undo(fields[field])) {
    marks[field].clear();
    fields[field] = *before;
  }
}

void SessionModel::Redo(int field) {
  if (const auto after = undo[field].Redo()) {
    marks[field].clear();
    fields[field] = *after;
  }
}

bool SessionModel::Offers(int field, FieldEntry entry) const {
  switch (entry) {
    case UndoEntry: return undo[field].CanUndo();
    case RedoEntry: return undo[field].CanRedo();
    case PasteEntry: return !clipboard.isEmpty();
    default: return !fields[field].isEmpty();
  }
}

void SessionModel::Choose(int field, FieldEntry entry) {
  switch (entry) {
    case UndoEntry: return Undo(field);
    case RedoEntry: return Redo(field);
    case CutEntry: clipboard = fields[field]; return Type(field, {});
    case CopyEntry: clipboard = fields[field]; return;
    case PasteEntry: return Type(field, clipboard, true);
    case DeleteEntry: Type(field, {}); return undo[field].Separate();
    // It moves the cursor to the end, the whole text selected.
    default: return CursorMoves(field);
  }
}

void SessionModel::CursorMoves(int field) {
  if (!fields[field].isEmpty()) undo[field].Separate();
}

// The user's keys changed a field's text, or left it as it was.
void SessionModel::Change(int field, const QString& text) {
  // Typing over an empty field nothing changes it, and the mark stays.
  if (!(fields[field].isEmpty() && text.isEmpty())) marks[field].clear();
  fields[field] = text;
}

// The program writes a field, and Ctrl+Z no longer reaches what was typed there.
void SessionModel::Write(int field, const QString& text) {
  fields[field] = text;
  undo[field].Forget();
}

bool SessionModel::SettingsKey(int arrow) {
  const int at = settingsFocus;
  if (!arrow) {
    if (at == 0) {
      CloseSettings();
      return true;
    }
    LoadMainIfClosed();
    ChooseScale(Scale(at));
    return false;
  }
  if (at == 0) {
    settingsFocus = int(scale);
    return false;
  }
  const int to = at + arrow;
  if (to < 1 || to > 4) return false;
  const bool wasChosen = at == int(scale);
  settingsFocus = to;
  if (wasChosen) {
    // The choice reaches into the main window, loading it where it was closed.
    LoadMainIfClosed();
    ChooseScale(Scale(to));
  }
  return false;
}

void SessionModel::CloseSettings() {
  LoadMainIfClosed();
  unitLabel = UnitSymbol(scale);
  open.erase(Window::Settings);
}

void SessionModel::ChooseScale(Scale chosen) {
  if (chosen == scale) {
    unitLabel = UnitSymbol(scale);
    return;
  }
  std::array<std::optional<double>, 4> converted;
  bool refused = false;
  for (int field : {0, 2}) {
    const Reading temperature = Read(fields[field]);
    marks[field] = MarkOf(fields[field]);
    refused |= !marks[field].isEmpty();
    if (!temperature.number) continue;
    converted[field] = ConvertTemperature(scale, chosen, *temperature.number);
    if (std::isfinite(*converted[field])) continue;
    marks[field] = kTooLarge;
    refused = true;
  }
  if (refused) return;
  for (int field : {0, 2}) Write(field, converted[field] ? FieldText(*converted[field]) : fields[field]);
  scale = chosen;
  unitLabel = UnitSymbol(scale);
}

SliderRange RangeOf(int slider) {
  switch (slider) {
    case DensitySlider: return {0, 100, 1, 5, false};
    case FirstHumiditySlider:
    case SecondHumiditySlider: return {0, 100, 1, 5, true};
    default: return {0, 400, 1, 1, true};
  }
}

void SessionModel::Open(Window window) {
  if (open.count(window) || (window == Window::Density && !densityUnavailable.isEmpty())) return;
  open.insert(window);
  switch (window) {
    case Window::Settings:
      // Its load step takes the current scale as a choice.
      settingsFocus = 0;
      unitLabel = UnitSymbol(scale);
      return;
    case Window::Density:
      positions[DensitySlider] = 100;
      tips[DensitySlider].clear();
      return;
    case Window::Humidity: return OpenHumidity();
    case Window::Temperature: return OpenTemperature();
    default: return;
  }
}

void SessionModel::CameForward(std::optional<Window> window) {
  if (window != Window::Density) open.erase(Window::Density);
}

void SessionModel::OpenHumidity() {
  for (int k : {0, 1}) {
    const int slider = FirstHumiditySlider + k;
    const QString& text = fields[1 + 2 * k];
    marks[1 + 2 * k] = MarkOf(text);
    positions[slider] = 100;
    tips[slider].clear();
    if (text.isEmpty()) {
      humidityLabels[k] = "0%";
      continue;
    }
    const std::optional<double> humidity = NumberIn(text);
    if (!humidity) {
      humidityLabels[k] = "?%";
      continue;
    }
    positions[slider] = static_cast<int>(std::clamp(std::nearbyint(100 - *humidity), 0.0, 100.0));
    // The humidity itself to the whole percent, also where the slider stops at an end.
    humidityLabels[k] = FieldText(std::nearbyint(*humidity)) + "%";
  }
}

namespace {

// The Temperature window's symbols: its own, with the ordinal indicator, and a degree sign in one place.
QString CurrentSymbol(Scale scale, bool opening) {
  switch (scale) {
    case Scale::Celsius: return QStringLiteral(u"\u00BAC");
    case Scale::Fahrenheit: return QStringLiteral(u"\u00BAF");
    case Scale::Kelvin: return QStringLiteral("K");
    case Scale::Rankine: return opening ? QStringLiteral(u"\u00B0R") : QStringLiteral(u"\u00BAR");
  }
  return {};
}
Scale Companion(Scale scale) {
  switch (scale) {
    case Scale::Celsius: return Scale::Fahrenheit;
    case Scale::Fahrenheit: return Scale::Celsius;
    case Scale::Kelvin: return Scale::Rankine;
    case Scale::Rankine: return Scale::Kelvin;
  }
  return scale;
}
QString CompanionSymbol(Scale scale, bool opening) {
  return opening && scale == Scale::Kelvin ? QStringLiteral(u"\u00B0R") : CurrentSymbol(Companion(scale), false);
}

}  // namespace

void SessionModel::OpenTemperature() {
  for (int k : {0, 1}) {
    const int slider = FirstTemperatureSlider + k;
    if (fields[2 * k].isEmpty()) Write(2 * k, "0");
    const QString& text = fields[2 * k];
    marks[2 * k] = MarkOf(text);
    positions[slider] = 400;
    tips[slider].clear();
    temperatureLabels[2 * k] = text + CurrentSymbol(scale, true);
    const std::optional<double> x = NumberIn(text);
    if (!x) {
      temperatureLabels[2 * k + 1] = "?" + CompanionSymbol(scale, true);
      continue;
    }
    temperatureLabels[2 * k + 1] =
        FieldText(ConvertTemperature(scale, Companion(scale), *x)) + CompanionSymbol(scale, true);
    const double fromTop = std::min(100 - ConvertTemperature(scale, Scale::Celsius, *x), 100.0);
    positions[slider] = static_cast<int>(std::clamp(std::nearbyint(fromTop / 100 * 400), 0.0, 400.0));
  }
}

void SessionModel::Slide(int slider, int position) {
  positions[slider] = position;
  if (slider == DensitySlider) {
    tips[slider] = QString::number(position) + "%";
    opacity = static_cast<int>(std::nearbyint(position * (255.0 / 100)));
    return;
  }
  if (slider <= SecondHumiditySlider) {
    const int k = slider - FirstHumiditySlider;
    Write(1 + 2 * k, QString::number(100 - position));
    tips[slider] = humidityLabels[k] = fields[1 + 2 * k] + "%";
  } else {
    const int k = slider - FirstTemperatureSlider;
    const double celsius = 100 - position * 0.25;
    Write(2 * k, FieldText(ConvertTemperature(Scale::Celsius, scale, celsius)));
    tips[slider] = temperatureLabels[2 * k] = fields[2 * k] + CurrentSymbol(scale, false);
    temperatureLabels[2 * k + 1] =
        FieldText(ConvertTemperature(Scale::Celsius, Companion(scale), celsius)) + CompanionSymbol(scale, false);
  }
  Recalculate();
}
