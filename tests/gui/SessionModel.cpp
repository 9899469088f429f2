// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionModel.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "tests/reference/DewPointReference.h"
#include "tests/reference/GoffGratch.h"

namespace {

QLocale FieldLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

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

QString PercentCaption(std::optional<double> vapour, double saturation) {
  if (!vapour) return {};
  const double whole = std::nearbyint((*vapour / saturation) * 100);
  if (!(whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max())) return {};
  return QString::number(static_cast<qint64>(whole));
}

}  // namespace

std::optional<double> NumberIn(const QString& text) {
  bool ok = false;
  const double x = FieldLocale().toDouble(text, &ok);
  if (!ok || !std::isfinite(x)) return std::nullopt;
  return x;
}

QString FieldText(double x) { return FieldLocale().toString(x == 0 ? 0.0 : x, 'g', 15); }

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
  model.Recalculate();
  return model;
}

void SessionModel::LoadMainIfClosed() {
  if (mainLoaded) return;
  const std::set<Window> stillOpen = open;
  *this = Started();
  open = stillOpen;
}

void SessionModel::Recalculate() {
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
    return;
  }
  const double divisor = *S2 == 0 ? 1 : *S2;
  firstResult = PercentCaption(vapour(h1), divisor);
  secondResult = PercentCaption(vapour(h2), divisor);
}

bool SessionModel::DewPoint() {
  const Reading t1 = Read(fields[0]), h1 = Read(fields[1]);
  if (t1.number && h1.number) {
    const double start = ConvertTemperature(scale, Scale::Celsius, *t1.number);
    const double e = GoffGratchPressure(start) * (*h1.number / 100);
    // A thousand steps a degree: beyond a start this hot the walk takes too long to check every time.
    const bool walks = e > 0 && GoffGratchPressure(start) > e;
    if (walks && start > 1000) return false;
    const double dewPoint =
        HundredthsByExtendedProduct(ConvertTemperature(Scale::Celsius, scale, DewPointCelsiusByStep(start, e)));
    if (std::isfinite(dewPoint)) Write(2, dewPoint);
  }
  Recalculate();
  return true;
}

void SessionModel::ChooseScale(Scale chosen) {
  if (chosen == scale) return;
  std::array<std::optional<double>, 4> converted;
  for (int field : {0, 2}) {
    const Reading temperature = Read(fields[field]);
    if (temperature.empty) continue;
    if (!temperature.number) return;
    converted[field] = ConvertTemperature(scale, chosen, *temperature.number);
    if (!std::isfinite(*converted[field])) return;
  }
  for (int field : {0, 2})
    if (converted[field]) Write(field, *converted[field]);
  scale = chosen;
}

void SessionModel::MoveHumidity(int field, int position) {
  fields[field] = QString::number(100 - position);
  written[field].reset();
  Recalculate();
}

void SessionModel::MoveTemperature(int field, int position) {
  Write(field, ConvertTemperature(Scale::Celsius, scale, 100 - position * 0.25));
  Recalculate();
}

void SessionModel::MoveDensity(int position) { opacity = static_cast<int>(std::nearbyint(position * (255.0 / 100))); }

void SessionModel::Write(int field, double number) {
  fields[field] = FieldText(number);
  written[field] = NumberIn(fields[field]);
}
