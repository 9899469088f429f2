// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

// The application's title and version, as the program is built.
struct AppInfo {
  static QString Title();
  static int Major();
  static int Minor();
  static int Revision();
};

}  // namespace platform
