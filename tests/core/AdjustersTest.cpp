// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Module1.h"

using namespace Module1;

namespace {

// Checks the texts that a slider's move produces, humidity first and then temperature in its four
// scales, from tables of positions and expected strings.
TEST(MoveHumiditySlider, WritesOneHundredLessThePosition) {
  const struct {
    int position;
    const char* field;
  } rows[] = {{0, "100"}, {25, "75"}, {50, "50"}, {100, "0"}};
  for (const auto& row : rows) {
    const auto move = MoveHumiditySlider(row.position);
    EXPECT_EQ(move.field, row.field);
    EXPECT_EQ(move.caption, QString(row.field) + "%");
  }
}

TEST(MoveTemperatureSlider, WritesTheQuarterDegreeInTheScale) {
  // In every scale the position counts quarter degrees Celsius down from 100: Kelvin at 293 is 100
  // - 73.25 = 26.75 °C, hence 299.9 K and 539.82 °R.
  const struct {
    qint16 scale;
    int position;
    const char* field;
    const char16_t* companion;
  } rows[] = {
      {Fahrenheit, 0, "212", u"100\u00BAC"},    {Fahrenheit, 400, "32", u"0\u00BAC"},
      {Celsius, 311, "22.25", u"72.05\u00BAF"}, {Kelvin, 293, "299.9", u"539.82\u00BAR"},
      {Rankine, 400, "491.67", u"273.15K"},
  };
  for (const auto& row : rows) {
    const auto move = MoveTemperatureSlider(row.scale, row.position);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(move);
    EXPECT_EQ(move->field, row.field);
    EXPECT_EQ(move->companion, QString::fromUtf16(row.companion));
  }
  // Zero is none of the four scales, so there is no move.
  EXPECT_FALSE(MoveTemperatureSlider(0, 200));
}

}  // namespace
