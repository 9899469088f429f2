// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Module1.h"

using namespace Module1;

namespace {

constexpr Field T1 = Field::FirstTemperature, H1 = Field::FirstHumidity, T2 = Field::SecondTemperature,
                H2 = Field::SecondHumidity;
const Fields kNone;
const Fields kAll = T1 | H1 | T2 | H2;
constexpr Fault kEmpty = Fault::Empty, kNaN = Fault::NotANumber, kTooLarge = Fault::TooLarge;
using AtFault = std::map<Field, Fault>;

enum Operation { Recalculation, DewPoint, ScaleChangeToRankine, HumidityOpening, TemperatureOpening };

// One operation on the main window's fields (T1, H1, T2, H2), in a scale.
struct FaultCase {
  Operation operation;
  qint16 scale;
  const char* fields[4];
  Fields read;
  AtFault atFault;
};

FieldFaults FaultsOf(const FaultCase& c) {
  const auto [t1, h1, t2, h2] = c.fields;
  switch (c.operation) {
    case Recalculation: return RecalculatedCaptions(c.scale, {t1, h1, t2, h2}).faults;
    case DewPoint: return DewPointOfAir(c.scale, t1, h1).faults;
    case ScaleChangeToRankine: return ConvertTemperatureFields(c.scale, Rankine, t1, t2).faults;
    case HumidityOpening: return OpenHumiditySlider(H2, h2, 100).faults;
    case TemperatureOpening: return OpenTemperatureSlider(c.scale, T2, t2).faults;
  }
  return {};
}

class FieldFaultRule : public testing::TestWithParam<FaultCase> {};

// Every operation that reads the main window's fields reports which it read and which are at fault, and why.
TEST_P(FieldFaultRule, NamesTheFieldsAtFaultAndWhy) {
  const FieldFaults faults = FaultsOf(GetParam());
  EXPECT_EQ(faults.read, GetParam().read);
  EXPECT_EQ(faults.atFault, GetParam().atFault);
}

INSTANTIATE_TEST_SUITE_P(
    Module1, FieldFaultRule,
    testing::Values(
        // the recalculation reads all four and counts an empty field as nothing typed
        FaultCase{Recalculation, Fahrenheit, {"64.4", "75", "71.6", "95"}, kAll, {}},
        FaultCase{Recalculation, Fahrenheit, {"", "", "", ""}, kAll, {}},
        FaultCase{Recalculation,
                  Celsius,
                  {"abc", "50%", "1e309", " "},
                  kAll,
                  {{T1, kNaN}, {H1, kNaN}, {T2, kTooLarge}, {H2, kNaN}}},
        FaultCase{Recalculation, Kelvin, {"", "abc", "", "-1e400"}, kAll, {{H1, kNaN}, {H2, kTooLarge}}},
        // the dew point needs both of its numbers
        FaultCase{DewPoint, Fahrenheit, {"68", "50", "x", "x"}, T1 | H1, {}},
        FaultCase{DewPoint, Fahrenheit, {"", "50", "", ""}, T1 | H1, {{T1, kEmpty}}},
        FaultCase{DewPoint, Celsius, {"20", "", "", ""}, T1 | H1, {{H1, kEmpty}}},
        FaultCase{DewPoint, Rankine, {"warm", "50%", "", ""}, T1 | H1, {{T1, kNaN}, {H1, kNaN}}},
        FaultCase{DewPoint, 0, {"68", "abc", "", ""}, T1, {}},
        // a scale change converts both temperatures or neither; an empty one stays empty
        FaultCase{ScaleChangeToRankine, Fahrenheit, {"64.4", "x", "", "x"}, T1 | T2, {}},
        FaultCase{ScaleChangeToRankine, Kelvin, {"abc", "", "20", ""}, T1 | T2, {{T1, kNaN}}},
        FaultCase{ScaleChangeToRankine, Celsius, {"1", "", "1.7e308", ""}, T1 | T2, {{T2, kTooLarge}}},
        FaultCase{ScaleChangeToRankine, Rankine, {"x", "", "y", ""}, kNone, {}},
        // each slider window's opening reads its own field
        FaultCase{HumidityOpening, Celsius, {"x", "x", "x", "damp"}, H2, {{H2, kNaN}}},
        FaultCase{HumidityOpening, Celsius, {"x", "x", "x", ""}, H2, {}},
        FaultCase{TemperatureOpening, Fahrenheit, {"x", "x", "abc", "x"}, T2, {{T2, kNaN}}},
        FaultCase{TemperatureOpening, Celsius, {"x", "x", "300", "x"}, T2, {}},
        FaultCase{TemperatureOpening, 0, {"x", "x", "abc", "x"}, kNone, {}}));

}  // namespace
