// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMenu>
#include <QPushButton>

#include "platform/controls/Label.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/window/Form.h"
#include "platform/window/SingleInstance.h"

// The calculator: the air's temperature and two humidities on the left, the second temperature and
// the humidities the same air has there on the right.
class Form1 : public platform::Form, public platform::SingleInstance<Form1> {
  Q_OBJECT

 public:
  platform::TextBox* Text1;
  platform::Label* Label5;
  platform::TextBox* Text3;
  platform::Label* Label3;
  platform::TextBox* Text2;
  platform::Label* Label6;
  platform::PictureBox* Picture1;
  platform::Label* Label1;
  platform::Label* Label4;
  platform::TextBox* Text4;
  platform::Label* Label7;
  platform::Label* Label8;
  platform::Label* Label9;
  QPushButton* Command1;

  QMenu* View;
  platform::MenuItem* mnuTopmost;
  platform::MenuItem* Transparency;
  platform::MenuItem* Settings;
  platform::MenuItem* DewPoint;
  platform::MenuItem* About;

 protected:
  void Form_Load() override;
  void Form_LostFocus() override;

 private:
  friend class platform::SingleInstance<Form1>;
  Form1();
  void CreateControls();
  void CreateMenu();
  void ShowWhatTheDesktopCannotDo();

  void Command1_Click();
  void mnuTopmost_Click();
  void DewPoint_Click();
  void Transparency_Click();
  void Settings_Click();
  void About_Click();
  void Text1_DblClick();
  void Text2_DblClick();
  void Text3_DblClick();
  void Text4_DblClick();
};
