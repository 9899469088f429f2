// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "forms/Form1.h"

bool InitControlClasses(RegisterControls registerControls) {
  platform::INITCOMMONCONTROLSEX record{sizeof(platform::INITCOMMONCONTROLSEX), platform::ICC_USEREX_CLASSES};
  try {
    // Anything thrown by the call ends here and becomes false.
    registerControls(&record);
    return true;
  } catch (...) {
    return false;
  }
}

void Main(RegisterControls registerControls) {
  // The result is dropped, so the main window is loaded even when readying the controls throws.
  InitControlClasses(registerControls);
  Form1::Get();
}
