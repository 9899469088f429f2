// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Recalculate.h"

#include "core/Module1.h"
#include "forms/FieldMarks.h"
#include "forms/Form1.h"

void Recalculate() {
  Form1& form = Form1::Get();
  const auto result = Module1::RecalculatedCaptions(
      Module1::TempScale, {form.Text1->Text(), form.Text2->Text(), form.Text3->Text(), form.Text4->Text()});
  MarkFieldFaults(result.faults);
  // Without captions the earlier results stay on the main window, and only the fault marks set
  // above show that they were not renewed.
  if (result.captions) ShowResults(*result.captions);
}
