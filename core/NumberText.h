// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Module1 {

// A field's text as a finite double in the user's locale; nothing for empty text, text that is not
// a number, and numbers beyond the double range. A number too close to zero for a double is that zero.
std::optional<double> TextToNumber(const QString& text);
// Whether the text is a number in the user's locale whose magnitude is beyond the doubles (1e400).
bool NumberBeyondDoubles(const QString& text);

// A double rounded to 15 significant digits: 18, -17.78, 1E+15. Only the decimal separator comes from the
// user's locale; the digits are Latin and the minus sign is ASCII in every locale, so that the text reads
// back as the same number.
QString NumberToText(double x);

// A whole number as plain decimal digits with a leading minus sign when negative.
QString WholeToText(qint64 n);

}  // namespace Module1
