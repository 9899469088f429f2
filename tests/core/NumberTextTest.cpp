// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <limits>

#include "core/Module1.h"

using namespace Module1;

namespace {

// Checks how numbers are read from text and written as text, first with fixed rows for English and
// German, then over the locales Qt lists. TextToNumber and NumberToText take no locale argument,
// so the tests that call them first install one as Qt's default through InLocale, which puts the
// earlier default back when its scope ends. The EveryLocale tests collect their mismatches in a
// Failures list and assert once at the end, so one bad locale does not hide the others.
class InLocale {
 public:
  // The old default is copied in the initializer list, before the body replaces it. Saved any
  // later, it would be the new locale, and the destructor would restore nothing.
  explicit InLocale(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
  ~InLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

// An empty expected value means the text must be refused, which is different from being read as 0.
struct ReadCase {
  QLocale::Language language;
  const char16_t* text;
  std::optional<double> expected;
};

class TextToNumberCases : public testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberCases, ReadsFiniteNumbersInTheUsersLocaleOnly) {
  const auto& c = GetParam();
  InLocale locale(c.language);
  // Compares the optional as a whole, so a refused text cannot pass for a zero, nor a zero for a
  // refusal.
  EXPECT_EQ(TextToNumber(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// The comma is the English group separator, and even a well-formed "1,000" is refused. Size is
// treated unevenly: 1e309 is above the largest double and gives nothing, while 1e-400 is below the
// smallest and gives 0. 1e-320 still fits as a subnormal and must keep its value.
INSTANTIATE_TEST_SUITE_P(
    Module1, TextToNumberCases,
    testing::Values(
        ReadCase{QLocale::English, u"64.4", 64.4}, ReadCase{QLocale::English, u"-17.78", -17.78},
        ReadCase{QLocale::English, u" 12 ", 12}, ReadCase{QLocale::English, u"1e3", 1000},
        ReadCase{QLocale::English, u"1,5", std::nullopt}, ReadCase{QLocale::English, u"1,000", std::nullopt},
        ReadCase{QLocale::English, u"", std::nullopt}, ReadCase{QLocale::English, u"abc", std::nullopt},
        ReadCase{QLocale::English, u"12abc", std::nullopt}, ReadCase{QLocale::English, u"0x10", std::nullopt},
        ReadCase{QLocale::English, u"nan", std::nullopt}, ReadCase{QLocale::English, u"inf", std::nullopt},
        ReadCase{QLocale::English, u"1e309", std::nullopt}, ReadCase{QLocale::English, u"-1e309", std::nullopt},
        ReadCase{QLocale::German, u"1,5", 1.5}, ReadCase{QLocale::German, u"-17,78", -17.78},
        ReadCase{QLocale::German, u"1.5", std::nullopt},
        // Too close to zero for a double: a number all the same, read as the zero it rounds to.
        ReadCase{QLocale::English, u"1e-400", 0.0}, ReadCase{QLocale::English, u"-1e-400", 0.0},
        ReadCase{QLocale::German, u"2,5e-400", 0.0}, ReadCase{QLocale::English, u"1e-320", 1e-320},
        ReadCase{QLocale::English, u"1e-400x", std::nullopt}, ReadCase{QLocale::English, u"1,0e-400", std::nullopt},
        ReadCase{QLocale::German, u"1.0e-400", std::nullopt}));

// The text stands for 1e-401, below the smallest positive double of about 4.9e-324. The second
// check makes sure that accepting such tiny numbers does not let trailing letters through.
TEST(TextToNumber, ADecimalTooLongForADoubleIsTheZeroItRoundsTo) {
  InLocale locale(QLocale::English);
  EXPECT_EQ(TextToNumber("0." + QString(400, '0') + "1"), 0.0);
  EXPECT_EQ(TextToNumber("0." + QString(400, '0') + "1a"), std::nullopt);
}

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and must come out
// as 0.3. 123456789012345 just fits, while 1e15 would need sixteen digits and switches to an
// exponent. Negative zero loses its sign, which only a comparison of texts can show.
TEST(NumberToText, FifteenSignificantDigitsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* english;
    const char* german;
  } rows[] = {
      {18, "18", "18"},
      {-17.78, "-17.78", "-17,78"},
      {64.4, "64.4", "64,4"},
      {0.1 + 0.2, "0.3", "0,3"},
      {18.000000000000004, "18", "18"},
      {9.271999999998842, "9.27199999999884", "9,27199999999884"},
      {-0.0, "0", "0"},
      {123456789012345, "123456789012345", "123456789012345"},
      {1e15, "1E+15", "1E+15"},
      {-2.5e20, "-2.5E+20", "-2,5E+20"},
  };
  for (const auto& row : rows) {
    {
      // The inner block ends the English locale before the German one is installed.
      InLocale locale(QLocale::English);
      EXPECT_EQ(NumberToText(row.value).toStdString(), row.english);
    }
    InLocale locale(QLocale::German);
    EXPECT_EQ(NumberToText(row.value).toStdString(), row.german);
  }
}

// The values have at most eight significant digits, well within the fifteen written, so reading
// the text gives exactly the same double. German makes both directions use the comma.
TEST(NumberToText, ReadsBackAsTheSameTwoDecimalValue) {
  InLocale locale(QLocale::German);
  for (double value : {291.15, -459.67, 0.01, 539.82, 123456.78}) EXPECT_EQ(TextToNumber(NumberToText(value)), value);
}

// Every locale Qt knows, each with what a user of it types for a decimal separator, a minus sign, an exponent
// and digits: what the program writes reads back, and so does what the user and the locale itself write.
class EveryLocale : public testing::Test {
 protected:
  struct Failures {
    QStringList lines;
    void Add(const QLocale& locale, const QString& what) { lines += locale.name() + ": " + what; }
  };

  static QList<QLocale> Locales() {
    return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  }

  // Reports the total but prints at most the first 20 lines, since a general fault could add
  // several lines for each locale.
  static void ExpectNone(const Failures& failures) {
    EXPECT_TRUE(failures.lines.isEmpty()) << failures.lines.size() << " failures, among them:\n"
                                          << failures.lines.mid(0, 20).join('\n').toStdString();
  }

  // A number written with '.' for the decimal separator, '-' for the minus sign and 'e' for the exponent, in
  // the locale's spelling of those, with its own digits or Latin ones.
  static QString Spelled(const char* written, const QLocale& locale, const QString& minus, const QString& exponent,
                         bool nativeDigits) {
    // Qt gives the zero digit as a string because in some scripts it lies outside the 16-bit range
    // and takes two QChars. Converting to UCS-4 yields one code point to count from; a Latin zero
    // stands in if the string is empty.
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString text;
    for (const char* p = written; *p; ++p) {
      if (*p == '.') {
        text += locale.decimalPoint();
      } else if (*p == '-') {
        // Appended as a whole string, since a locale's minus sign can be more than one character,
        // for instance with an invisible direction mark.
        text += minus;
      } else if (*p == 'e') {
        text += exponent;
      } else if (*p >= '0' && *p <= '9' && nativeDigits) {
        // Decimal digits of a script are consecutive in Unicode, so '7' becomes the zero digit
        // plus 7.
        const char32_t digit = zero + char32_t(*p - '0');
        text += QString::fromUcs4(&digit, 1);
      } else {
        text += QLatin1Char(*p);
      }
    }
    return text;
  }
};

TEST_F(EveryLocale, TheProgramWritesLatinDigitsAsciiMinusAndTheLocalesSeparatorAndReadsItBack) {
  const struct {
    double value;
    const char* text;  // with '.' where the locale's decimal separator stands
  } rows[] = {
      {-17.78, "-17.78"},
      {-2.5e20, "-2.5E+20"},
      {1e15, "1E+15"},
      {0.01, "0.01"},
      {-459.67, "-459.67"},
      {123456789012345, "123456789012345"},
      {1.5e308, "1.5E+308"},
      {-1e-300, "-1E-300"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  Failures failures;
  for (const QLocale& locale : Locales()) {
    InLocale in(locale);
    for (const auto& row : rows) {
      // Only the separator is replaced, so a locale with its own digits or minus sign must still
      // get Latin digits and '-'. For German, "-17.78" becomes "-17,78".
      const QString expected = QString::fromLatin1(row.text).replace('.', locale.decimalPoint());
      const QString written = NumberToText(row.value);
      if (written != expected) failures.Add(locale, "writes " + written + " for " + expected);
      // Must hold exactly even for denorm_min: its fifteen digits are closer to it than to either
      // neighbouring double.
      if (TextToNumber(written) != row.value) failures.Add(locale, "does not read back " + written);
    }
  }
  ExpectNone(failures);
}

TEST_F(EveryLocale, WhatTheUserTypesReadsAsMeant) {
  const struct {
    const char* written;
    double meant;
  } rows[] = {{"-1.5e3", -1500}, {"2.5e-3", 0.0025}, {"-0.25", -0.25}, {"12", 12}, {"+7.5", 7.5}, {" 64.4 ", 64.4}};
  Failures failures;
  for (const QLocale& locale : Locales()) {
    InLocale in(locale);
    // Two minus signs, three exponents and two sets of digits give twelve spellings of each row.
    // They are mixed freely, so a native minus may stand beside Latin digits.
    for (const QString& minus : {QStringLiteral("-"), locale.negativeSign()})
      for (const QString& exponent : {QStringLiteral("e"), QStringLiteral("E"), locale.exponential()})
        for (const bool nativeDigits : {false, true})
          for (const auto& row : rows) {
            const QString typed = Spelled(row.written, locale, minus, exponent, nativeDigits);
            if (TextToNumber(typed) != row.meant) failures.Add(locale, "reads " + typed + " otherwise");
          }
    // Another locale's decimal separator is no number here.
    for (const QString& other : {QStringLiteral("1.5"), QStringLiteral("1,5")})
      if (other.mid(1, 1) != locale.decimalPoint() && TextToNumber(other))
        failures.Add(locale, "reads " + other + " with a separator that is not its own");
  }
  ExpectNone(failures);
}

TEST_F(EveryLocale, WhatTheLocaleItselfWritesReadsBack) {
  Failures failures;
  for (QLocale locale : Locales()) {
    // Without this option a value such as -2.5e20 in 'f' format could contain group separators,
    // which TextToNumber refuses.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    InLocale in(locale);
    for (const double value : {-17.78, -2.5e20, 0.001, 1e-5, 291.15})
      for (const char format : {'g', 'e', 'f'}) {
        const QString written = locale.toString(value, format, format == 'f' ? 3 : 6);
        const double meant = QLocale::c().toString(value, format, format == 'f' ? 3 : 6).toDouble();
        if (TextToNumber(written) != meant) failures.Add(locale, "reads its own " + written + " otherwise");
      }
  }
  ExpectNone(failures);
}

// No group separators, so not "48,753,594". The LL suffix keeps the lowest 32-bit value in a
// 64-bit type.
TEST(WholeToText, PlainDigits) {
  EXPECT_EQ(WholeToText(48753594), "48753594");
  EXPECT_EQ(WholeToText(-2147483648LL), "-2147483648");
  EXPECT_EQ(WholeToText(0), "0");
}

}  // namespace
