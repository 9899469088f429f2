// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>

namespace platform {

// A font as designed: family, size in points, weight and decoration.
QFont DesignFont(const QString& family, double points, bool bold = false, bool underline = false);

}  // namespace platform
