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
