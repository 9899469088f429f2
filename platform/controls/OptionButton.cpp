// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/OptionButton.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace platform {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
  // A screen reader's toggle checks the option without a click.
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (checked && !quiet_) emit Click();
  });
}

void OptionButton::nextCheckState() {
  const QScopedValueRollback<bool> quiet(quiet_, true);
  QRadioButton::nextCheckState();
}

// Tab and Shift+Tab stop once in a group of options, at the chosen one, as on Windows and in GTK; Qt
// would stop at whichever comes first in the chain.
void OptionButton::focusInEvent(QFocusEvent* event) {
  const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (tabbed && !isChecked() && autoExclusive() && parentWidget())
    for (auto* sibling : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
      if (sibling->isChecked() && sibling->autoExclusive() && sibling->isVisible() && sibling->isEnabled())
        return sibling->setFocus(event->reason());
  QRadioButton::focusInEvent(event);
}

void OptionButton::setValue(bool selected) {
  {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    setChecked(selected);
  }
  if (selected) emit Click();
}

void OptionButton::Restore() {
  const QScopedValueRollback<bool> quiet(quiet_, true);
  setChecked(true);
}

}  // namespace platform
