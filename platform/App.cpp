/*
 * Gives the program's title and the three numbers of its version, parsed from the version text
 * that the build defines.
 */
#include "App.h"

#include <QVersionNumber>

namespace platform {

namespace {
// A part missing from the text reads as 0: "2.1" gives revision 0.
QVersionNumber Version() { return QVersionNumber::fromString(QStringLiteral(TERVANE_VERSION)); }
}  // namespace

QString App::Title() { return QStringLiteral(TERVANE_TITLE); }
int App::Major() { return Version().majorVersion(); }
int App::Minor() { return Version().minorVersion(); }
int App::Revision() { return Version().microVersion(); }

}  // namespace platform
