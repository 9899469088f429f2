// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form3.h"

#include "core/Module1.h"
#include "forms/AdjusterControls.h"
#include "forms/FieldMarks.h"
#include "forms/Form1.h"
#include "forms/Recalculate.h"
#include "platform/controls/DesignFont.h"
#include "platform/window/Twips.h"

using namespace platform;

namespace {

// Carries a slider's move into the main window: the position becomes the field's text and a
// caption, and the results are then worked out again.
void FollowSlider(Slider* slider, Label* label, TextBox* field) {
  const auto move = Module1::MoveHumiditySlider(slider->Value());
  field->setText(move.field);
  slider->setText(move.caption);
  // The label repeats the text just given to the slider, so both show the same caption.
  label->setCaption(slider->Text());
  // Recalculate reads the main window's fields and not the sliders, so the field must have its new
  // text by now.
  Recalculate();
}

void OpenSlider(Slider* slider, Label* label, Module1::Field field, const QString& text) {
  const auto opening = Module1::OpenHumiditySlider(field, text, slider->Value());
  // The position is optional: when the field's text yields none, the slider stays where it is,
  // while the caption and the fault marks are still brought up to date.
  if (opening.position) slider->setValue(*opening.position);
  label->setCaption(opening.caption);
  MarkFieldFaults(opening.faults);
}

}  // namespace

Form3::Form3()
    : Form({.caption = tr("Relative Humidity"),
            .clientWidth = 2040,
            .clientHeight = 2415,
            .picture = QStringLiteral(":/water_drops.png"),
            .font = DesignFont("Arial", 8.25, true)}) {
  // The captions take their family from the window's own font and differ from it only in their
  // smaller size.
  const QFont captionFont = DesignFont(font().family(), 7.5, true);
  Slider1 = AdjusterSlider(client(), 100, 5, tr("First humidity"));
  Slider2 = AdjusterSlider(client(), 100, 5, tr("Second humidity"));
  Label1 = AdjusterCaption(client(), captionFont, tr("First humidity"));
  Label2 = AdjusterCaption(client(), captionFont, tr("Second humidity"));
  Place(Slider1, 294, 49, 301, 1967);
  Place(Slider2, 1225, 49, 301, 1967);
  Place(Label1, 240, 2175, 405, 210);
  Place(Label2, 1170, 2175, 405, 210);
  NameControls({{Slider1, "Slider1"}, {Slider2, "Slider2"}, {Label1, "Label1"}, {Label2, "Label2"}});
  setTabOrder(Slider1, Slider2);

  connect(Slider1, &Slider::Scroll, this, &Form3::Slider1_Scroll);
  connect(Slider2, &Slider::Scroll, this, &Form3::Slider2_Scroll);
  connect(Slider1, &Slider::LostFocus, this, &Form3::Slider1_LostFocus);
  connect(Slider2, &Slider::LostFocus, this, &Form3::Slider2_LostFocus);
}

void Form3::Form_Load() {
  MakeTopmost();
  // Text2 holds the first humidity and Text4 the second. The Scroll handlers below write to the
  // same two fields, so the pairing of slider and field has to match in both places.
  OpenSlider(Slider1, Label1, Module1::Field::FirstHumidity, Form1::Get().Text2->Text());
  OpenSlider(Slider2, Label2, Module1::Field::SecondHumidity, Form1::Get().Text4->Text());
}

void Form3::Slider1_Scroll() { FollowSlider(Slider1, Label1, Form1::Get().Text2); }
void Form3::Slider2_Scroll() { FollowSlider(Slider2, Label2, Form1::Get().Text4); }
