// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Form.h"
#include "platform/SingleInstance.h"
#include "platform/Slider.h"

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
