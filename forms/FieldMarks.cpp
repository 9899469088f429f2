// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FieldMarks.h"

#include <utility>

#include "forms/Form1.h"

using Module1::Fault;
using Module1::Field;
using Module1::ResultFault;

namespace {

// The switch has no default, so a compiler can warn when Fault gains a value without a text. The
// texts are translated in the context of Form1.
QString Why(Fault fault) {
  switch (fault) {
    case Fault::Empty: return Form1::tr("Empty");
    case Fault::NotANumber: return Form1::tr("Not a number");
    case Fault::TooLarge: return Form1::tr("Too large a number for the calculation");
  }
  return {};
}

// No fault gives an empty text, which ShowResults passes on like a reason.
QString Why(const std::optional<ResultFault>& fault) {
  if (!fault) return {};
  switch (*fault) {
    case ResultFault::FieldAtFault: return Form1::tr("No result: a field it needs cannot be read");
    case ResultFault::TooLarge: return Form1::tr("No result: too large for a whole number");
  }
  return {};
}

}  // namespace

void MarkFieldFaults(const Module1::FieldFaults& faults) {
  Form1& main = Form1::Get();
  // Ties each field of the calculation to its box; a field missing from this table would never be
  // marked.
  const std::pair<Field, platform::TextBox*> fields[] = {{Field::FirstTemperature, main.Text1},
                                                         {Field::FirstHumidity, main.Text2},
                                                         {Field::SecondTemperature, main.Text3},
                                                         {Field::SecondHumidity, main.Text4}};
  for (const auto& [field, box] : fields) {
    // A field that was not read keeps its mark: the dew point reads only the first temperature and
    // humidity, so it says nothing about the second pair.
    if (!faults.read.testFlag(field)) continue;
    const auto fault = faults.atFault.find(field);
    // Read and not at fault: the empty text clears an earlier mark.
    box->setFault(fault == faults.atFault.end() ? QString() : Why(fault->second));
  }
}

// Caption and reason are written together, so a new value never stands beside the reason of an
// earlier calculation.
void ShowResults(const Module1::ResultCaptions& results) {
  Form1& main = Form1::Get();
  main.Label1->setCaption(results.first);
  main.Label1->setFault(Why(results.firstFault));
  main.Label8->setCaption(results.second);
  main.Label8->setFault(Why(results.secondFault));
}
