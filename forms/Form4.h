// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "platform/window/Form.h"
#include "platform/window/SingleInstance.h"

// Temperature: two thermometer sliders, 0 to 100 degrees Celsius in quarter degrees, that set the main
// window's two temperatures in its scale.
class Form4 : public platform::Form, public platform::SingleInstance<Form4> {
  Q_OBJECT

 public:
  platform::Slider* Slider1;
  platform::Label* Label1;
  platform::Label* Label3;
  platform::Slider* Slider2;
  platform::Label* Label2;
  platform::Label* Label4;

 protected:
  void Form_Load() override;

 private:
  friend class platform::SingleInstance<Form4>;
  Form4();

  void Slider1_Scroll();
  void Slider2_Scroll();
};
