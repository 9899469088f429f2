#pragma once
#include <QFont>
#include <QString>

namespace platform {

// A font as designed: family, size in points, weight and decoration.
QFont DesignFont(const QString& family, double points, bool bold = false, bool underline = false);

}  // namespace platform
