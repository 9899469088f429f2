// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Module1.h"

using namespace Module1;

namespace {

// Feeds a scale code and four field texts to RecalculatedCaptions, which carries two humidities
// measured at the first temperature over to the second, and compares captions and faults with the
// expected ones. DewPointOfAir is then checked on the first temperature and humidity alone. The
// two treat blank fields differently, so their cases cannot be exchanged.
struct RecalculationCase {
  qint16 scale;
  AirFields fields;
  std::optional<ResultCaptions> expected;
};

class Recalculation : public testing::TestWithParam<RecalculationCase> {};

TEST_P(Recalculation, HumiditiesOfTheSameAirAtTheSecondTemperature) {
  const auto& c = GetParam();
  const auto captions = RecalculatedCaptions(c.scale, c.fields).captions;
  // Both sides must agree on having a result before the lines below dereference them; with both
  // empty, the test ends at the return.
  ASSERT_EQ(captions.has_value(), c.expected.has_value());
  if (!captions) return;
  EXPECT_EQ(captions->first, c.expected->first);
  EXPECT_EQ(captions->second, c.expected->second);
  EXPECT_EQ(captions->firstFault, c.expected->firstFault);
  EXPECT_EQ(captions->secondFault, c.expected->secondFault);
}

// An expected result: its caption, or why it is left blank.
struct Expected {
  // Both constructors are implicit, so a row can pass either a caption or a fault to Results. A
  // fault leaves the caption empty.
  Expected(const char* caption) : caption(caption) {}
  Expected(ResultFault fault) : fault(fault) {}
  QString caption;
  std::optional<ResultFault> fault;
};
constexpr ResultFault kNeedsAField = ResultFault::FieldAtFault, kTooLarge = ResultFault::TooLarge;

ResultCaptions Results(Expected first, Expected second) {
  return {first.caption, second.caption, first.fault, second.fault};
}

// A blank second temperature gives no result at all, even when the first is "abc". A blank
// humidity counts as 0, and a blank first temperature makes both results 0. An unreadable humidity
// blanks only its own result, an unreadable temperature both. Cooling from 68 to 50 °F multiplies
// both humidities by about 1.9: 50 becomes 95 and 95 becomes 181. Results over 100 and below 0 are
// kept as long as they fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Module1, Recalculation,
    testing::Values(RecalculationCase{Fahrenheit, {"64.4", "75", "71.6", "95"}, Results("59", "74")},
                    RecalculationCase{Fahrenheit, {"68", "50", "68", "95"}, Results("50", "95")},
                    RecalculationCase{Fahrenheit, {"68", "50", "50", "95"}, Results("95", "181")},
                    RecalculationCase{Fahrenheit, {"68", "0", "50", ""}, Results("0", "0")},
                    RecalculationCase{Fahrenheit, {"", "50", "50", "95"}, Results("0", "0")},
                    RecalculationCase{Fahrenheit, {"68", "50", "", "95"}, std::nullopt},
                    RecalculationCase{Fahrenheit, {"abc", "50", "", "95"}, std::nullopt},
                    RecalculationCase{Celsius, {"20", "50", "-210", "95"}, Results("1168", "2220")},
                    RecalculationCase{Celsius, {"20", "50", "-100", "95"}, Results("48753594", "92631829")},
                    RecalculationCase{Kelvin, {"293.15", "50", "293.15", "95"}, Results("50", "95")},
                    RecalculationCase{Rankine, {"527.67", "50", "527.67", "-95"}, Results("50", "-95")},
                    RecalculationCase{0, {"20", "50", "20", "95"}, Results("0", "0")},
                    // no result where an input is at fault or the percentage leaves the 32-bit range
                    RecalculationCase{Celsius, {"abc", "50", "20", ""}, Results(kNeedsAField, kNeedsAField)},
                    RecalculationCase{Celsius, {"20", "abc", "20", "95"}, Results(kNeedsAField, "95")},
                    RecalculationCase{Celsius, {"20", "50", "20", "1e309"}, Results("50", kNeedsAField)},
                    RecalculationCase{Celsius, {"20", "50", "x", "95"}, Results(kNeedsAField, kNeedsAField)},
                    RecalculationCase{Celsius, {"20", "50", "-150", "95"}, Results(kTooLarge, kTooLarge)},
                    RecalculationCase{Celsius, {"20", "1e308", "20", "-1e308"}, Results(kTooLarge, kTooLarge)},
                    RecalculationCase{Celsius, {"-273.15", "50", "-273.15", "95"}, Results("0", "0")}));

// The search result 9.271999999998842 is given as 9.27. A negative humidity ends at absolute zero
// in the chosen scale. An unknown scale gives 0 even though the humidity "abc" is unreadable.
TEST(DewPointOfAir, RoundsTheDewPointOfTheFirstHumidity) {
  EXPECT_EQ(DewPointOfAir(Fahrenheit, "64.4", "75").temperature, 56.31);
  EXPECT_EQ(DewPointOfAir(Celsius, "20", "50").temperature, 9.27);
  EXPECT_EQ(DewPointOfAir(Fahrenheit, "68", "50").temperature, 48.69);
  EXPECT_EQ(DewPointOfAir(Fahrenheit, "68", "-5").temperature, -459.67);
  EXPECT_EQ(DewPointOfAir(0, "68", "abc").temperature, 0);
}

// A blank humidity gives nothing here, whereas RecalculatedCaptions counts it as 0.
TEST(DewPointOfAir, NothingWhenAFieldCannotBeRead) {
  EXPECT_EQ(DewPointOfAir(Fahrenheit, "", "50").temperature, std::nullopt);
  EXPECT_EQ(DewPointOfAir(Fahrenheit, "68", "").temperature, std::nullopt);
  EXPECT_EQ(DewPointOfAir(Fahrenheit, "68", "abc").temperature, std::nullopt);
}

}  // namespace
