// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>

#include "platform/controls/Label.h"
#include "platform/window/Form.h"
#include "platform/window/SingleInstance.h"

// The author's web page, opened by the credit line.
inline constexpr char kAuthorPage[] = "https://github.com/tervane";

// About: the title, the version and the maker's credit line, a link to the author's page.
class frmAbout : public platform::Form, public platform::SingleInstance<frmAbout> {
  Q_OBJECT

 public:
  platform::Label* lblTitle;
  platform::Label* lblVersion;
  platform::Label* lblDescription;
  QPushButton* cmdOK;

 protected:
  void Form_Load() override;

 private:
  friend class platform::SingleInstance<frmAbout>;
  frmAbout();

  void cmdOK_Click() { Unload(); }
  void lblDescription_Click();
};
