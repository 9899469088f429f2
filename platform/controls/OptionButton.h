// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRadioButton>

namespace platform {

// One of an exclusive group of choices. Click comes once for each choice, however it is made: a click,
// a key, a screen reader's toggle, or the program setting Value.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  OptionButton(const QString& caption, QWidget* parent);

  bool Value() const { return isChecked(); }
  // Selects the option and raises Click, as a user's choice does.
  void setValue(bool selected);
  // Selects the option again without raising Click, as when a refused choice gives way to the old one.
  void Restore();

 signals:
  void Click();

 protected:
  void nextCheckState() override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The options of this one's group, itself among them.
  QList<OptionButton*> Group();
  // In the tab chain while chosen, out of it otherwise.
  void FollowChoice();

  // A change of state whose Click is raised elsewhere (by clicked() or by setValue) or not at all.
  bool quiet_ = false;
};

}  // namespace platform
