// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Two arbitrary temperature texts from any scale to any scale: all or nothing, and nothing lost.
#include <QLocale>

#include "FuzzInput.h"
#include "core/Module1.h"

// Takes two scale codes and then two texts from the input and checks what ConvertTemperatureFields
// must keep for all of them. The C locale is set first, so a saved input reads the same on every
// machine.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QLocale::setDefault(QLocale::c());
  FuzzInput input(data, size);
  const auto from = input.Take<qint16>();
  const auto to = input.Take<qint16>();
  const QStringList texts = input.Texts(2);
  const auto result = Module1::ConvertTemperatureFields(from, to, texts[0], texts[1]);
  if (!result.converted) {
    FUZZ_CHECK(!result.faults.atFault.empty());
    // Checked in one direction only, since a readable number may still be at fault when its
    // conversion overflows.
    const bool firstAtFault = !texts[0].isEmpty() && !Module1::TextToNumber(texts[0]);
    FUZZ_CHECK(!firstAtFault || result.faults.atFault.contains(Module1::Field::FirstTemperature));
    return 0;
  }
  for (const auto& [before, after] :
       {std::pair{texts[0], result.converted->first}, {texts[1], result.converted->second}}) {
    FUZZ_CHECK(before.isEmpty() == after.isEmpty());
    // Without a conversion, even unreadable text must come back unchanged.
    if (!Module1::ConversionBetween(from, to))
      FUZZ_CHECK(before == after);
    else if (!after.isEmpty())
      FUZZ_CHECK(Module1::TextToNumber(after).has_value());
  }
  return 0;
}
