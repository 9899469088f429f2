// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MenuItem.h"

#include <QSignalBlocker>

namespace platform {

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
  connect(this, &QAction::triggered, this, [this] {
    if (isCheckable()) {
      // Qt has already flipped the mark of a checkable action when triggered arrives. It is
      // flipped back here with the signals held, so that the mark is left to Click's handler.
      const QSignalBlocker blocker(this);
      QAction::setChecked(!isChecked());
    }
    emit Click();
  });
}

void MenuItem::setUnavailable(const QString& why) {
  setEnabled(false);
  setToolTip(why);
  setStatusTip(why);
}

void MenuItem::setChecked(bool checked) {
  // A mark shows only on a checkable action, so this comes first.
  setCheckable(true);
  QAction::setChecked(checked);
}

}  // namespace platform
