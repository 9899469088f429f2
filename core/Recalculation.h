// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/FieldFaults.h"

namespace Module1 {

// The texts of the main window's four entry fields.
struct AirFields {
  QString firstTemperature;   // Text1
  QString firstHumidity;      // Text2
  QString secondTemperature;  // Text3
  QString secondHumidity;     // Text4
};

// Why a result is left blank: a field it needs is at fault, or it is too large for a 32-bit whole number.
enum class ResultFault { FieldAtFault, TooLarge };

// The captions of the two results; an empty caption is a result that cannot be formed, and says why.
struct ResultCaptions {
  QString first;   // Label1
  QString second;  // Label8
  std::optional<ResultFault> firstFault{};
  std::optional<ResultFault> secondFault{};
};

// The humidities that the air has at the second temperature, in whole percent, from all four fields;
// an empty field counts as nothing typed, not as a fault.
struct Recalculation {
  std::optional<ResultCaptions> captions;  // nothing when the second temperature is empty: the results stay
  FieldFaults faults;
};
Recalculation RecalculatedCaptions(qint16 scale, const AirFields& fields);

// The dew point of the air at the first temperature and first humidity, in the scale, rounded to
// hundredths. It needs both numbers: an empty field is at fault here.
struct DewPoint {
  std::optional<double> temperature;  // nothing when a field cannot be read or the result is beyond doubles
  FieldFaults faults;
};
DewPoint DewPointOfAir(qint16 scale, const QString& firstTemperature, const QString& firstHumidity);

}  // namespace Module1
