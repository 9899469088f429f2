// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FieldMarks.h"

#include <utility>

#include "forms/Form1.h"

using Module1::Field;

void MarkUnreadableFields(const Module1::FieldFaults& faults) {
  Form1& main = Form1::Get();
  const std::pair<Field, platform::TextBox*> fields[] = {{Field::FirstTemperature, main.Text1},
                                                         {Field::FirstHumidity, main.Text2},
                                                         {Field::SecondTemperature, main.Text3},
                                                         {Field::SecondHumidity, main.Text4}};
  for (const auto& [field, box] : fields)
    if (faults.read.testFlag(field)) box->setFaulty(faults.unreadable.testFlag(field));
}
