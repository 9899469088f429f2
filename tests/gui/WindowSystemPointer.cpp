// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemPointer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

// The last click: where, with which button, and whether it stood alone. The second click of a double click
// ends it, and the next click begins afresh.
struct Click {
  QPoint at;
  Qt::MouseButton button = Qt::NoButton;
  bool single = false;
  QElapsedTimer when;
};
Click last;

}  // namespace

void PaceClicks(QPoint onScreen, Qt::MouseButton button, bool pair) {
  const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  // Wider than any system's double-click rectangle.
  const bool near = (onScreen - last.at).manhattanLength() <= 8;
  if (last.single && last.button == button && near && last.when.isValid() && last.when.elapsed() <= interval)
    QTest::qWait(int(interval - last.when.elapsed() + 1));
  last = {onScreen, button, !pair, {}};
  last.when.start();
}
