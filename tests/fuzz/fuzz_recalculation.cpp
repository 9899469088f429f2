// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Four arbitrary field texts under any scale code: each result is empty or a whole 32-bit number.
#include <QLocale>

#include "FuzzInput.h"
#include "core/Module1.h"

namespace {
bool EmptyOrWhole(const QString& caption) {
  bool ok = true;
  if (!caption.isEmpty()) caption.toInt(&ok);
  return ok;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QLocale::setDefault(QLocale::c());
  FuzzInput input(data, size);
  const auto scale = input.Take<qint16>();
  const QStringList texts = input.Texts(4);
  const auto captions = Module1::RecalculatedCaptions(scale, {texts[0], texts[1], texts[2], texts[3]}).captions;
  FUZZ_CHECK(captions.has_value() == !texts[2].isEmpty());
  if (captions) FUZZ_CHECK(EmptyOrWhole(captions->first) && EmptyOrWhole(captions->second));
  return 0;
}
