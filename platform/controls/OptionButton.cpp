// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/OptionButton.h"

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
