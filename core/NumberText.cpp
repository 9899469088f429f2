// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberText.h"

#include <QLocale>
#include <cmath>

namespace Module1 {

namespace {
QLocale FieldLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}
}  // namespace

std::optional<double> TextToNumber(const QString& text) {
  bool ok = false;
  const double value = FieldLocale().toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool NumberBeyondDoubles(const QString& text) {
  bool ok = false;
  // The locale reads an overflowing number as infinity and says it failed; a word such as "inf" it accepts.
  return std::isinf(FieldLocale().toDouble(text, &ok)) && !ok;
}

QString NumberToText(double x) {
  if (x == 0) x = 0;  // no "-0"
  // Full locale formatting writes native digits, bidi marks and U+2212, some of which it cannot read back.
  return QLocale::c().toString(x, 'G', 15).replace(u'.', QLocale().decimalPoint());
}

QString WholeToText(qint64 n) { return QString::number(n); }

}  // namespace Module1
