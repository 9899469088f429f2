// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/desktop/WindowServices.h"

// Readies the desktop's controls; any error of the call is caught and gives false.
using RegisterControls = platform::BOOL (*)(const platform::INITCOMMONCONTROLSEX*);
bool InitControlClasses(RegisterControls registerControls = platform::InitCommonControlsEx);

// The program's start: ready the controls, then load the main window, which shows itself.
void Main(RegisterControls registerControls = platform::InitCommonControlsEx);
