// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// The Temperature and Relative Humidity windows opened from any field text: sliders stay in range.
#include <QLocale>

#include "FuzzInput.h"
#include "core/Module1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QLocale::setDefault(QLocale::c());
  FuzzInput input(data, size);
  const auto scale = input.Take<qint16>();
  const auto current = int(input.Take<std::uint8_t>() % 101);
  const QString text = input.Texts(1).join('\n');
  const auto temperature = Module1::OpenTemperatureSlider(scale, Module1::Field::FirstTemperature, text);
  if (temperature.position) FUZZ_CHECK(*temperature.position >= 0 && *temperature.position <= 400);
  const auto humidity = Module1::OpenHumiditySlider(Module1::Field::FirstHumidity, text, current);
  if (humidity.position) FUZZ_CHECK(*humidity.position >= 0 && *humidity.position <= 100);
  FUZZ_CHECK(humidity.caption.endsWith('%'));
  if (const auto move = Module1::MoveTemperatureSlider(scale, current * 4))
    FUZZ_CHECK(Module1::TextToNumber(move->field).has_value());
  return 0;
}
