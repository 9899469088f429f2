// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAction>

namespace platform {

// A menu command. A check mark shows what Checked says: a click does not toggle it, the handler does.
class MenuItem : public QAction {
  Q_OBJECT

 public:
  MenuItem(const QString& caption, QObject* parent);

  bool Checked() const { return isChecked(); }
  void setChecked(bool checked);

  // Greys the command out and tells why: in its tool tip, also when the keyboard reaches it, and in its
  // accessible description.
  void setUnavailable(const QString& why);
  QString unavailableBecause() const { return why_; }

 signals:
  void Click();

 private:
  void explainWhenReached();

  QString why_;
};

}  // namespace platform
