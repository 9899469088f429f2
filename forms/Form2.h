// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/controls/Slider.h"
#include "platform/window/Form.h"
#include "platform/window/SingleInstance.h"

// Density: one slider that sets the main window's opacity; it closes when the slider loses the focus.
class Form2 : public platform::Form, public platform::SingleInstance<Form2> {
  Q_OBJECT

 public:
  platform::Slider* Slider1;

 protected:
  void Form_Load() override;

 private:
  friend class platform::SingleInstance<Form2>;
  Form2();

  void Slider1_Scroll();
  void Slider1_LostFocus();
};
