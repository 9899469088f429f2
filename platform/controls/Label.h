// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace platform {

// A caption on a window: transparent unless given a background, clickable.
class Label : public QLabel {
  Q_OBJECT

 public:
  Label(QWidget* parent, const QString& caption = {});

  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }

  void setBackColor(const QColor& color);
  void setForeColor(const QColor& color);
  // Whether a click does something; such a label is a link to screen readers, which can press it.
  bool RaisesClick() const;

  // What the label is for, for screen readers; its name stays its caption.
  void setRole(const QString& role);
  // For a value with a unit, such as a result: screen readers hear the role, the caption and the unit as its
  // name, and the role alone while it is blank.
  void setUnit(const QString& unit);
  QString Unit() const { return unit_; }
  QString Role() const { return role_; }
  // Why the label shows nothing where it should show something, in its tool tip and after its role; empty
  // when it shows what it should.
  void setFault(const QString& why);

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString role_;
  QString unit_;
};

}  // namespace platform
