// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form5.h"

#include "core/Module1.h"
#include "forms/FieldMarks.h"
#include "forms/Form1.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/SystemColors.h"
#include "platform/window/Twips.h"

using namespace platform;

namespace {

// Sets background and text colour as a pair from the system palette, so that the caption stays
// readable on its background when the palette is dark.
OptionButton* ScaleOption(const QString& caption, QWidget* client) {
  auto* option = new OptionButton(caption, client);
  SetBackColor(option, SystemColor(COLOR_WINDOW));
  SetForeColor(option, SystemColor(COLOR_WINDOWTEXT));
  return option;
}

}  // namespace

Form5::Form5()
    : Form({.caption = tr("Settings"),
            .clientWidth = 2280,
            .clientHeight = 2580,
            .picture = QStringLiteral(":/condensation.jpg")}) {
  Frame1 = new Frame(tr("Temperature scale"), client(), QColor(255, 255, 255));
  // The options are children of the client area, not of the frame. Qt makes radio buttons with the
  // same parent exclusive, and widgets created later lie on top, so the frame must be created
  // before them.
  Option1 = ScaleOption(tr("Celsius"), client());
  Option2 = ScaleOption(tr("Fahrenheit"), client());
  Option3 = ScaleOption(tr("Kelvin"), client());
  Option4 = ScaleOption(tr("Rankine"), client());
  Button1 = new QPushButton(tr("OK"), client());
  Place(Frame1, 120, 120, 2100, 1710);
  Place(Option1, 240, 360, 870, 255);
  Place(Option2, 240, 705, 1125, 255);
  Place(Option3, 240, 1050, 810, 255);
  Place(Option4, 240, 1395, 975, 255);
  Place(Button1, 540, 2010, 1200, 405);
  NameControls({{Frame1, "Frame1"},
                {Option1, "Option1"},
                {Option2, "Option2"},
                {Option3, "Option3"},
                {Option4, "Option4"},
                {Button1, "Button1"}});
  // The focus starts on OK and goes up through the options, from Rankine to Celsius.
  setTabOrder(Button1, Option4);
  setTabOrder(Option4, Option3);
  setTabOrder(Option3, Option2);
  setTabOrder(Option2, Option1);
  Button1->setFocus();

  connect(Option1, &OptionButton::Click, this, &Form5::Option1_Click);
  connect(Option2, &OptionButton::Click, this, &Form5::Option2_Click);
  connect(Option3, &OptionButton::Click, this, &Form5::Option3_Click);
  connect(Option4, &OptionButton::Click, this, &Form5::Option4_Click);
  connect(Button1, &QPushButton::clicked, this, &Form5::Button1_Click);
}

// Gives null for a scale without an option, so callers test the result before they use it.
OptionButton* Form5::OptionOf(qint16 scale) const {
  switch (scale) {
    case Module1::Celsius: return Option1;
    case Module1::Fahrenheit: return Option2;
    case Module1::Kelvin: return Option3;
    case Module1::Rankine: return Option4;
    default: return nullptr;
  }
}

void Form5::Form_Load() {
  // setValue raises Click, so loading the window also runs ChangeScale. When the scale is already
  // the current one, that converts nothing and only shows the scale and its unit again.
  if (OptionButton* option = OptionOf(Module1::SetTempUnit())) option->setValue(true);
  MakeTopmost();
}

void Form5::ChangeScale(qint16 scale) {
  // Reached first, so that a main window loaded afresh has set its scale before it is read.
  Form1& main = Form1::Get();
  const qint16 old = Module1::TempScale;
  if (old != scale) {
    // The result holds both converted temperatures or neither, so the two fields cannot end up in
    // different scales when one of them is at fault.
    const auto change = Module1::ConvertTemperatureFields(old, scale, main.Text1->Text(), main.Text3->Text());
    MarkFieldFaults(change.faults);
    if (!change.converted) {
      // Nothing changes: the fields at fault say so, and the old scale stays chosen.
      ShowCurrentScale();
      return;
    }
    main.Text1->setText(change.converted->first);
    main.Text3->setText(change.converted->second);
  }
  // Stored only once the fields hold converted values, and before ShowCurrentScale, which reads
  // it. After a failed conversion this line is not reached.
  Module1::TempScale = scale;
  // A main window loaded afresh above has shown its own scale here.
  ShowCurrentScale();
  ShowUnitOnMainWindow();
}

void Form5::ShowCurrentScale() {
  // Restore is used here because setValue would raise Click and lead back into ChangeScale.
  if (OptionButton* option = OptionOf(Module1::TempScale)) option->Restore();
}

void Form5::ShowUnitOnMainWindow() {
  // Comes before the captions are set, because both labels take their text from TempUnit.
  Module1::SetTempUnit();
  Form1::Get().Label5->setCaption(Module1::TempUnit);
  Form1::Get().Label3->setCaption(Module1::TempUnit);
}

void Form5::Button1_Click() {
  ShowUnitOnMainWindow();
  Unload();
}

void Form5::Form_Unload() { ShowUnitOnMainWindow(); }
