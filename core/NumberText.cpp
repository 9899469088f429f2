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

// The same text with every digit a zero of its own script: a number of the same form, which no limit of the
// doubles can refuse.
QString EveryDigitZero(QString text) {
  for (QChar& c : text)
    if (c.isDigit()) c = QChar(c.unicode() - c.digitValue());
  return text;
}

}  // namespace

std::optional<double> TextToNumber(const QString& text) {
  bool ok = false;
  const double value = FieldLocale().toDouble(text, &ok);
  if (ok) return std::isfinite(value) ? std::optional(value) : std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  // The locale refuses a number too close to zero for a double; it reads as the zero it rounds to.
  const double zero = FieldLocale().toDouble(EveryDigitZero(text), &ok);
  return ok ? std::optional(zero) : std::nullopt;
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
