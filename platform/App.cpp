#include "App.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace platform {

namespace {
QVersionNumber Version() { return QVersionNumber::fromString(QCoreApplication::applicationVersion()); }
}  // namespace

QString App::Title() { return QCoreApplication::applicationName(); }
int App::Major() { return Version().majorVersion(); }
int App::Minor() { return Version().minorVersion(); }
int App::Revision() { return Version().microVersion(); }

}  // namespace platform
