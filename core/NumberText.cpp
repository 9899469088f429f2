// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Module1 {

namespace {

// One way of writing a symbol of a number, and the symbol it stands for in the C locale.
struct Spelling {
  QString text;
  char16_t c;
};

QString WithoutBidiMarks(QString text) {
  return text.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C));
}

// What a user of the locale may type for each symbol: the locale's own decimal separator, signs, exponent and
// digits, the ASCII ones, and the typographic minus. Longest first, so that an exponent such as "×10^" is
// taken whole before its digits are.
std::vector<Spelling> Spellings(const QLocale& locale) {
  std::vector<Spelling> spellings{{locale.decimalPoint(), u'.'},
                                  {locale.negativeSign(), u'-'},
                                  {WithoutBidiMarks(locale.negativeSign()), u'-'},
                                  {QStringLiteral("-"), u'-'},
                                  {QString(QChar(0x2212)), u'-'},
                                  {locale.positiveSign(), u'+'},
                                  {WithoutBidiMarks(locale.positiveSign()), u'+'},
                                  {QStringLiteral("+"), u'+'},
                                  {locale.exponential(), u'e'},
                                  {QStringLiteral("e"), u'e'},
                                  {QStringLiteral("E"), u'e'}};
  const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
  for (char16_t digit = 0; digit < 10; ++digit) {
    const char32_t native = zero + digit;
    spellings.push_back({QString::fromUcs4(&native, 1), char16_t(u'0' + digit)});
    spellings.push_back({QString(QChar(u'0' + digit)), char16_t(u'0' + digit)});
  }
  std::erase_if(spellings, [](const Spelling& s) { return s.text.isEmpty(); });
  std::stable_sort(spellings.begin(), spellings.end(),
                   [](const Spelling& a, const Spelling& b) { return a.text.size() > b.text.size(); });
  return spellings;
}

// The user's text as the C locale writes the same number, or nothing when it holds a '.' or ',' that is not
// the locale's decimal separator: a separator of another locale, or a group separator, is no number here.
// Anything else is left for the C locale to refuse.
std::optional<QString> InCLocaleTerms(const QString& text) {
  const std::vector<Spelling> spellings = Spellings(QLocale());
  QString c;
  for (qsizetype at = 0; at < text.size();) {
    const auto spelling = std::find_if(spellings.begin(), spellings.end(), [&](const Spelling& s) {
      return QStringView(text).sliced(at).startsWith(s.text);
    });
    if (spelling != spellings.end()) {
      c += QChar(spelling->c);
      at += spelling->text.size();
    } else if (text[at] == u'.' || text[at] == u',') {
      return std::nullopt;
    } else {
      c += text[at++];
    }
  }
  return c;
}

// The C locale's reading; ok is false for text that is no number and for a number beyond the doubles.
double ReadInCLocale(const QString& text, bool* ok) {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  return c.toDouble(text, ok);
}

// The same text with every digit a zero: a number of the same form, which no limit of the doubles can refuse.
// Only Latin digits: a digit of another script in the C locale's text is no number.
QString EveryDigitZero(QString text) {
  for (QChar& c : text)
    if (c >= u'0' && c <= u'9') c = u'0';
  return text;
}

}  // namespace

std::optional<double> TextToNumber(const QString& text) {
  const std::optional<QString> c = InCLocaleTerms(text);
  if (!c) return std::nullopt;
  bool ok = false;
  const double value = ReadInCLocale(*c, &ok);
  if (ok) return std::isfinite(value) ? std::optional(value) : std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  // A number too close to zero for a double is refused; it reads as the zero it rounds to.
  const double zero = ReadInCLocale(EveryDigitZero(*c), &ok);
  return ok ? std::optional(zero) : std::nullopt;
}

bool NumberBeyondDoubles(const QString& text) {
  const std::optional<QString> c = InCLocaleTerms(text);
  bool ok = false;
  // An overflowing number reads as infinity and fails; a word such as "inf" is read.
  return c && std::isinf(ReadInCLocale(*c, &ok)) && !ok;
}

QString NumberToText(double x) {
  if (x == 0) x = 0;  // no "-0"
  // Full locale formatting writes native digits, bidi marks and U+2212, some of which it cannot read back.
  return QLocale::c().toString(x, 'G', 15).replace(u'.', QLocale().decimalPoint());
}

QString WholeToText(qint64 n) { return QString::number(n); }

}  // namespace Module1
