// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Label.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>

#include "platform/controls/ControlColors.h"

namespace platform {

namespace {

// A label as a screen reader sees it: its caption as its name, or a value's role, caption and unit; and a
// clickable one is a link that can be pressed, which raises Click as a mouse click does.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return label()->RaisesClick() ? QAccessible::Link : QAccessible::StaticText;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) return Name();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override {
    return label()->RaisesClick() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && label()->RaisesClick()) emit label()->Click();
  }

 private:
  Label* label() const { return static_cast<Label*>(widget()); }
  QString Name() const {
    if (label()->Unit().isEmpty()) return label()->Caption();
    if (label()->Caption().isEmpty()) return label()->Role();
    //: What a screen reader reads for a value: its name, the value and its unit (59 %).
    return Label::tr("%1: %2 %3").arg(label()->Role(), label()->Caption(), label()->Unit());
  }
};

QAccessibleInterface* AccessibleLabel(const QString&, QObject* object) {
  auto* label = qobject_cast<Label*>(object);
  return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
  static const bool accessible = (QAccessible::installFactory(AccessibleLabel), true);
  Q_UNUSED(accessible);
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
}

bool Label::RaisesClick() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::Click)); }

void Label::setRole(const QString& role) {
  role_ = role;
  setAccessibleDescription(role);
}

void Label::setUnit(const QString& unit) { unit_ = unit; }

void Label::setFault(const QString& why) {
  setToolTip(why);
  //: %1 is what a value is, %2 why it is blank.
  setAccessibleDescription(why.isEmpty() ? role_ : tr("%1. %2").arg(role_, why));
}

void Label::setBackColor(const QColor& color) { SetBackColor(this, color); }

void Label::setForeColor(const QColor& color) { SetForeColor(this, color); }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace platform
