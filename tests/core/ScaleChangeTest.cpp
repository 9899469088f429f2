// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Module1.h"

using namespace Module1;

namespace {

// Checks that a change of scale converts both temperature texts or neither. Blank fields stay
// blank, and -300 °C is converted although it lies below absolute zero. With equal scales the
// texts return untouched, so "64.40" keeps its zero and "abc" is no fault.
TEST(ConvertTemperatureFields, ConvertsBothFieldsDirectly) {
  const struct {
    qint16 from, to;
    const char *first, *second, *newFirst, *newSecond;
  } rows[] = {
      {Fahrenheit, Celsius, "64.4", "71.6", "18", "22"},
      {Fahrenheit, Kelvin, "64.4", "71.6", "291.15", "295.15"},
      {Fahrenheit, Rankine, "64.4", "71.6", "524.07", "531.27"},
      {Fahrenheit, Kelvin, "100", "100", "310.93", "310.93"},
      {Kelvin, Rankine, "300", "300", "540", "540"},
      {Celsius, Kelvin, "-300", "", "-26.85", ""},
      {Fahrenheit, Celsius, "32.01", "", "0.01", ""},
      {Celsius, Fahrenheit, "0.01", "", "32.02", ""},
      {Fahrenheit, Fahrenheit, "64.40", "abc", "64.40", "abc"},
  };
  for (const auto& row : rows) {
    const auto result = ConvertTemperatureFields(row.from, row.to, row.first, row.second);
    // Stops here on failure, because the next lines dereference the result.
    ASSERT_TRUE(result.converted) << row.first;
    EXPECT_EQ(result.converted->first, row.newFirst);
    EXPECT_EQ(result.converted->second, row.newSecond);
  }
}

// A readable number can be at fault too: 1.7e308 °C overflows when converted to Fahrenheit. Both
// fields are examined, so the second fault is reported along with the first.
TEST(ConvertTemperatureFields, StopsWholeAndNamesTheFieldsAtFault) {
  const struct {
    const char *first, *second;
    bool firstAtFault, secondAtFault;
  } rows[] = {
      {"abc", "20", true, false},
      {"20", "1e309", false, true},
      {"1.7e308", "x", true, true},
  };
  for (const auto& row : rows) {
    const auto result = ConvertTemperatureFields(Celsius, Fahrenheit, row.first, row.second);
    EXPECT_FALSE(result.converted);
    EXPECT_EQ(result.faults.atFault.contains(Field::FirstTemperature), row.firstAtFault) << row.first;
    EXPECT_EQ(result.faults.atFault.contains(Field::SecondTemperature), row.secondAtFault) << row.second;
  }
}

}  // namespace
