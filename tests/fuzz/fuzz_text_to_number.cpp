// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text, in a decimal-point and a decimal-comma locale: a number read back is finite and survives
// being written and read again to 15 digits, and a field holding it is at fault exactly when it is not empty
// and holds no number.
#include <QLocale>
#include <cmath>

#include "FuzzInput.h"
#include "core/Module1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = FuzzInput(data, size).Texts(1).join('\n');
  for (const auto language : {QLocale::English, QLocale::German}) {
    QLocale::setDefault(QLocale(language));
    const auto value = Module1::TextToNumber(text);
    Module1::FieldReader reader;
    FUZZ_CHECK(reader.Read(Module1::Field::FirstHumidity, text).number == value);
    FUZZ_CHECK(reader.faults().atFault.empty() == (value || text.isEmpty()));
    if (!value) continue;
    FUZZ_CHECK(std::isfinite(*value));
    const auto again = Module1::TextToNumber(Module1::NumberToText(*value));
    FUZZ_CHECK(again && std::fabs(*again - *value) <= std::fabs(*value) * 1e-14);
  }
  return 0;
}
