// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>

#include "ProcessResources.h"

// The resident memory as Linux tells it; the windows are Qt's alone under the offscreen platform.
ProcessResources MeasureProcess() {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  const auto match = QRegularExpression(R"(VmRSS:\s+(\d+) kB)").match(QString::fromLatin1(status.readAll()));
  return {match.captured(1).toLong(), std::nullopt};  // 0 when Linux did not tell
}
