// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/AppInfo.h"

#include <QVersionNumber>

namespace platform {

namespace {
// Title and version come from build-time macros, which must be string literals. Each call parses
// the version text anew; a part it lacks reads as 0, so "1.4" has Revision 0.
QVersionNumber Version() { return QVersionNumber::fromString(QStringLiteral(TERVANE_VERSION)); }
}  // namespace

QString AppInfo::Title() { return QStringLiteral(TERVANE_TITLE); }
int AppInfo::Major() { return Version().majorVersion(); }
int AppInfo::Minor() { return Version().minorVersion(); }
int AppInfo::Revision() { return Version().microVersion(); }

}  // namespace platform
