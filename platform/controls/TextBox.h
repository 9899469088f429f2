// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>

namespace platform {

// A flat entry field with a tool tip and a double-click event. Where a window of controls belongs to it,
// F4, Alt+Down and the first entry of its context menu ask for that window too, for keyboards and screen
// readers. It can show that it is at fault, and why; the mark goes when the text changes.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  TextBox(QWidget* parent, const QString& accessibleName, const QString& toolTip);

  QString Text() const { return text(); }

  // The window that OpenControls opens, as its context-menu entry and description name it.
  void setControls(const QString& window);

  // Why the text cannot be read; empty when it can.
  void setFault(const QString& why);
  QString fault() const { return fault_; }
  bool isFaulty() const { return !fault_.isEmpty(); }

 signals:
  void DblClick();
  void OpenControls();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void showFault();

  QString toolTip_;
  QString controls_;
  QPalette normal_;
  QString fault_;
};

}  // namespace platform
