// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>

#include "core/Module1.h"

using namespace Module1;

namespace {

class InLocale {
 public:
  explicit InLocale(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
  ~InLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

struct ReadCase {
  QLocale::Language language;
  const char16_t* text;
  std::optional<double> expected;
};

class TextToNumberCases : public testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberCases, ReadsFiniteNumbersInTheUsersLocaleOnly) {
  const auto& c = GetParam();
  InLocale locale(c.language);
  EXPECT_EQ(TextToNumber(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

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

TEST(TextToNumber, ADecimalTooLongForADoubleIsTheZeroItRoundsTo) {
  InLocale locale(QLocale::English);
  EXPECT_EQ(TextToNumber("0." + QString(400, '0') + "1"), 0.0);
  EXPECT_EQ(TextToNumber("0." + QString(400, '0') + "1a"), std::nullopt);
}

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
      InLocale locale(QLocale::English);
      EXPECT_EQ(NumberToText(row.value).toStdString(), row.english);
    }
    InLocale locale(QLocale::German);
    EXPECT_EQ(NumberToText(row.value).toStdString(), row.german);
  }
}

TEST(NumberToText, ReadsBackAsTheSameTwoDecimalValue) {
  InLocale locale(QLocale::German);
  for (double value : {291.15, -459.67, 0.01, 539.82, 123456.78}) EXPECT_EQ(TextToNumber(NumberToText(value)), value);
}

TEST(NumberToText, AsciiMinusAndLatinDigitsWithTheLocalesDecimalSeparator) {
  const struct {
    const char* locale;
    const char16_t* negative;
    const char16_t* huge;
  } rows[] = {
      {"sv_SE", u"-17,78", u"-2,5E+20"}, {"fi_FI", u"-17,78", u"-2,5E+20"}, {"ar_EG", u"-17\u066B78", u"-2\u066B5E+20"},
      {"de_DE", u"-17,78", u"-2,5E+20"}, {"en_US", u"-17.78", u"-2.5E+20"},
  };
  for (const auto& row : rows) {
    InLocale locale{QLocale(row.locale)};
    EXPECT_EQ(NumberToText(-17.78), QString::fromUtf16(row.negative)) << row.locale;
    EXPECT_EQ(NumberToText(-2.5e20), QString::fromUtf16(row.huge)) << row.locale;
    EXPECT_EQ(TextToNumber(NumberToText(-17.78)), -17.78) << row.locale;
    EXPECT_EQ(TextToNumber(NumberToText(-2.5e20)), -2.5e20) << row.locale;
  }
}

TEST(WholeToText, PlainDigits) {
  EXPECT_EQ(WholeToText(48753594), "48753594");
  EXPECT_EQ(WholeToText(-2147483648LL), "-2147483648");
  EXPECT_EQ(WholeToText(0), "0");
}

}  // namespace
