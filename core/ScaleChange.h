// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/FieldFaults.h"

namespace Module1 {

// The two temperature fields after a change of scale.
struct ConvertedTemperatures {
  QString first;   // Text1
  QString second;  // Text3
};

// Converts both fields from one scale to the other; an empty field stays empty, and the same scale
// leaves both exactly as typed. A non-empty field that is not a number, or whose conversion leaves the
// double range, stops the whole change: the faults then name it.
struct ScaleChangeResult {
  std::optional<ConvertedTemperatures> converted;
  FieldFaults faults;
};
ScaleChangeResult ConvertTemperatureFields(qint16 from, qint16 to, const QString& first, const QString& second);

}  // namespace Module1
