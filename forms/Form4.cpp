// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form4.h"

#include "core/Module1.h"
#include "forms/AdjusterControls.h"
#include "forms/FieldMarks.h"
#include "forms/Form1.h"
#include "forms/Recalculate.h"
#include "platform/controls/DesignFont.h"
#include "platform/window/Twips.h"

using namespace platform;

namespace {

// Sets a slider up from the temperature already in the main window's field: the label below shows
// it in the current scale and the label above in the companion scale.
void OpenSlider(Slider* slider, Label* below, Label* above, Module1::Field field, TextBox* box) {
  const auto opening = Module1::OpenTemperatureSlider(Module1::TempScale, field, box->Text());
  below->setCaption(opening.current);
  above->setCaption(opening.companion);
  // Without a position the slider keeps its place, but the captions and the fault marks still
  // follow the field's text.
  if (opening.position) slider->setValue(*opening.position);
  MarkFieldFaults(opening.faults);
}

void FollowSlider(Slider* slider, Label* below, Label* above, TextBox* field) {
  // When no move comes back, the field, the slider's text and both captions stay as they were, and
  // only the recalculation runs.
  if (const auto move = Module1::MoveTemperatureSlider(Module1::TempScale, slider->Value())) {
    field->setText(move->field);
    slider->setText(move->current);
    below->setCaption(slider->Text());
    above->setCaption(move->companion);
  }
  // Comes after the field is written, since the results are worked out from the fields' text.
  Recalculate();
}

}  // namespace

Form4::Form4()
    : Form({.caption = tr("Temperature"),
            .clientWidth = 2040,
            .clientHeight = 4275,
            .picture = QStringLiteral(":/condensation.jpg")}) {
  const QFont captionFont = DesignFont("Arial", 7.85, true);
  // The 400 steps cover 100 degrees Celsius in quarter degrees, so a move of 10 steps is 2.5
  // degrees.
  Slider1 = AdjusterSlider(client(), 400, 1, tr("First temperature"));
  Label1 = AdjusterCaption(client(), captionFont, tr("First temperature"));
  Label3 = AdjusterCaption(client(), captionFont, tr("First temperature in the companion scale"));
  Slider2 = AdjusterSlider(client(), 400, 1, tr("Second temperature"));
  Label2 = AdjusterCaption(client(), captionFont, tr("Second temperature in the companion scale"));
  Label4 = AdjusterCaption(client(), captionFont, tr("Second temperature"));
  // The label numbers do not run in parallel: Label1 and Label4 lie below their sliders, Label3
  // and Label2 above them. Calls that take a label below and a label above therefore pass Label1,
  // Label3 for the first slider and Label4, Label2 for the second.
  Place(Slider1, 245, 343, 301, 3584);
  Place(Label1, 45, 4035, 690, 210);
  Place(Label3, 49, 98, 693, 203);
  Place(Slider2, 1225, 343, 301, 3584);
  Place(Label2, 1029, 98, 693, 203);
  Place(Label4, 1035, 4035, 690, 210);
  NameControls({{Slider1, "Slider1"},
                {Label1, "Label1"},
                {Label3, "Label3"},
                {Slider2, "Slider2"},
                {Label2, "Label2"},
                {Label4, "Label4"}});
  setTabOrder(Slider1, Slider2);

  connect(Slider1, &Slider::Scroll, this, &Form4::Slider1_Scroll);
  connect(Slider2, &Slider::Scroll, this, &Form4::Slider2_Scroll);
}

void Form4::Form_Load() {
  MakeTopmost();
  Form1& main = Form1::Get();
  // An empty temperature becomes 0 in the main window itself, before the sliders read the fields,
  // so that both have a number to open with. It is zero in the current scale: in Kelvin it means
  // absolute zero, not the freezing point.
  if (main.Text1->Text().isEmpty()) main.Text1->setText("0");
  if (main.Text3->Text().isEmpty()) main.Text3->setText("0");
  OpenSlider(Slider1, Label1, Label3, Module1::Field::FirstTemperature, main.Text1);
  OpenSlider(Slider2, Label4, Label2, Module1::Field::SecondTemperature, main.Text3);
}

void Form4::Slider1_Scroll() { FollowSlider(Slider1, Label1, Label3, Form1::Get().Text1); }
void Form4::Slider2_Scroll() { FollowSlider(Slider2, Label4, Label2, Form1::Get().Text3); }
