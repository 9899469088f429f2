// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/OptionButton.h"

#include <QScopedValueRollback>

namespace platform {

// Tab and Shift+Tab stop once in a group of options, at the chosen one, as on Windows and in GTK: only the
// chosen option is in the tab chain, so that the focus never passes another on its way in. The arrow keys
// still move among them all, and a click still focuses.
OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  FollowChoice();
  connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    FollowChoice();
    // A screen reader's toggle checks the option without a click.
    if (checked && !quiet_) emit Click();
  });
}

QList<OptionButton*> OptionButton::Group() {
  if (!autoExclusive() || !parentWidget()) return {this};
  QList<OptionButton*> group;
  for (auto* option : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
    if (option->autoExclusive()) group << option;
  return group;
}

void OptionButton::FollowChoice() { setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus); }

// Qt puts the option that gets the focus alone in the tab chain, chosen or not; the chosen one goes back.
void OptionButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  for (OptionButton* option : Group()) option->FollowChoice();
}

// From any option of the group, Tab and Shift+Tab leave the group, even where the option with the focus is
// no longer the chosen one (a screen reader chose another).
bool OptionButton::focusNextPrevChild(bool next) {
  const QList<OptionButton*> group = Group();
  for (OptionButton* option : group) option->setFocusPolicy(Qt::ClickFocus);
  const bool moved = QRadioButton::focusNextPrevChild(next);
  for (OptionButton* option : group) option->FollowChoice();
  return moved;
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
