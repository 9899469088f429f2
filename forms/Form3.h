// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "platform/window/Form.h"
#include "platform/window/SingleInstance.h"

// Relative Humidity: two sliders that set the main window's two humidities, 100 % at the top.
class Form3 : public platform::Form, public platform::SingleInstance<Form3> {
  Q_OBJECT

 public:
  platform::Slider* Slider1;
  platform::Slider* Slider2;
  platform::Label* Label1;
  platform::Label* Label2;

 protected:
  void Form_Load() override;

 private:
  friend class platform::SingleInstance<Form3>;
  Form3();

  void Slider1_Scroll();
  void Slider2_Scroll();
  void Slider1_LostFocus() {}
  void Slider2_LostFocus() {}
};
