// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FieldFaults.h"

#include "core/NumberText.h"

namespace Module1 {

FieldValue FieldReader::Read(Field field, const QString& text, Need need) {
  const FieldValue value{text.isEmpty(), TextToNumber(text)};
  faults_.read |= field;
  if (!value.number && (!value.empty || need == NeedsANumber)) faults_.unreadable |= field;
  return value;
}

}  // namespace Module1
