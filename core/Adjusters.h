// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/FieldFaults.h"

namespace Module1 {

// Where a slider of an adjuster window opens, and what its labels say, from its field's text.
struct HumiditySliderOpening {
  std::optional<int> position;  // nothing: the slider keeps its place
  QString caption;              // the humidity in whole percent, "%" after it
  FieldFaults faults;
};

// A humidity slider stands at 100 - h, clamped to 0..100; an empty field leaves it where it is, and its
// caption then reads from that place. A field that is not a number shows "?%".
HumiditySliderOpening OpenHumiditySlider(Field field, const QString& text, int currentPosition);

// What a humidity slider at a position writes back: the humidity 100 - position into its field, and the
// same with "%" after it into its caption.
struct HumiditySliderMove {
  QString field;
  QString caption;
};
HumiditySliderMove MoveHumiditySlider(int position);

struct TemperatureSliderOpening {
  std::optional<int> position;  // 0..400, a quarter degree Celsius a step, 0 is 100 degrees
  QString current;              // the field in its own scale
  QString companion;            // the same temperature in the companion scale
  FieldFaults faults;
};

// A temperature slider opens from its field in the scale; an unknown scale reads nothing, captions
// nothing and puts the slider at the top. A field that is not a number keeps the slider where it is.
TemperatureSliderOpening OpenTemperatureSlider(qint16 scale, Field field, const QString& text);

// What a temperature slider at a position writes back: the field in the scale, the caption below it
// and the caption above it; nothing for an unknown scale.
struct TemperatureSliderMove {
  QString field;
  QString current;
  QString companion;
};
std::optional<TemperatureSliderMove> MoveTemperatureSlider(qint16 scale, int position);

}  // namespace Module1
