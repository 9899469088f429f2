#include "forms/Recalculate.h"

#include "core/Module1.h"
#include "forms/Form1.h"

void Recalculate() {
  Form1& form = Form1::Get();
  for (platform::TextBox* field : {form.Text1, form.Text2, form.Text3, form.Text4})
    field->setFaulty(Module1::IsUnreadable(field->Text()));
  const auto captions = Module1::RecalculatedCaptions(
      Module1::TempScale, {form.Text1->Text(), form.Text2->Text(), form.Text3->Text(), form.Text4->Text()});
  if (!captions) return;
  form.Label1->setCaption(captions->first);
  form.Label8->setCaption(captions->second);
}
