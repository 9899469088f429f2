// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FieldFaults.h"

#include "core/NumberText.h"

namespace Module1 {

FieldValue FieldReader::Read(Field field, const QString& text, Need need) {
  const FieldValue value{text.isEmpty(), TextToNumber(text)};
  // Marked before the early return, so the report lists fields that read well too.
  faults_.read |= field;
  if (value.number) return value;
  if (!value.empty)
    faults_.atFault[field] = NumberBeyondDoubles(text) ? Fault::TooLarge : Fault::NotANumber;
  else if (need == NeedsANumber)
    faults_.atFault[field] = Fault::Empty;
  // Reached without a number; an empty field under EmptyIsFine comes here with no fault recorded.
  return value;
}

}  // namespace Module1
