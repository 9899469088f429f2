// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>

#include "core/Temperature.h"
#include "platform/controls/Frame.h"
#include "platform/controls/OptionButton.h"
#include "platform/window/Form.h"
#include "platform/window/SingleInstance.h"

// Settings: the temperature scale. A choice converts the main window's two temperatures at once.
class Form5 : public platform::Form, public platform::SingleInstance<Form5> {
  Q_OBJECT

 public:
  platform::Frame* Frame1;
  platform::OptionButton* Option1;
  platform::OptionButton* Option2;
  platform::OptionButton* Option3;
  platform::OptionButton* Option4;
  QPushButton* Button1;

  // Shows the current scale as the chosen one, without raising its Click.
  void ShowCurrentScale();

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  friend class platform::SingleInstance<Form5>;
  Form5();

  void Option1_Click() { ChangeScale(Module1::Celsius); }
  void Option2_Click() { ChangeScale(Module1::Fahrenheit); }
  void Option3_Click() { ChangeScale(Module1::Kelvin); }
  void Option4_Click() { ChangeScale(Module1::Rankine); }
  void Button1_Click();

  void ChangeScale(qint16 scale);
  void ShowUnitOnMainWindow();
  platform::OptionButton* OptionOf(qint16 scale) const;
};
