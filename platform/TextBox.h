// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>

namespace platform {

// A flat entry field with a tool tip and a double-click event. It can show that its text is not a
// number; the mark goes when the text changes.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  TextBox(QWidget* parent, const QString& accessibleName, const QString& toolTip);

  QString Text() const { return text(); }

  void setFaulty(bool faulty);
  bool isFaulty() const { return faulty_; }

 signals:
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void showFault();

  QString toolTip_;
  QPalette normal_;
  bool faulty_ = false;
};

}  // namespace platform
