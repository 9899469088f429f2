// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TextBox.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

namespace platform {

namespace {
// Room for anything pasted; the toolkit's default would cut a text at 32,767 characters.
constexpr int kMaxLength = 1 << 20;
// A flat field: a one-pixel border, then two pixels of padding left and right.
constexpr int kBorder = 1;
constexpr int kPadding = 2;
const QColor kFlatBorder(0x7f, 0x8c, 0x99);
const QColor kFaultyBorder(0xc6, 0x28, 0x28);
const QColor kFaultyBackground(0xfd, 0xec, 0xea);
const QColor kFaultyText(0x8e, 0x00, 0x00);
}  // namespace

TextBox::TextBox(QWidget* parent, const QString& accessibleName, const QString& toolTip)
    : QLineEdit(parent), toolTip_(toolTip), normal_(palette()) {
  setAccessibleName(accessibleName);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The border is painted here, not by the style: a style sheet would cost start-up time and memory.
  setFrame(false);
  setTextMargins(kBorder + kPadding, kBorder, kBorder + kPadding, kBorder);
  setMaxLength(kMaxLength);
  showFault();
  // The mark judged the text that was there: any new text, typed, written or set by a screen reader, clears it.
  connect(this, &QLineEdit::textChanged, this, [this] { setFault({}); });
}

void TextBox::setControls(const QString& window) {
  controls_ = window;
  showFault();
}

void TextBox::setFault(const QString& why) {
  if (why == fault_) return;
  fault_ = why;
  showFault();
}

void TextBox::showFault() {
  QPalette colours = normal_;
  if (isFaulty()) {
    colours.setColor(QPalette::Base, kFaultyBackground);
    colours.setColor(QPalette::Text, kFaultyText);
  }
  setPalette(colours);
  //: A field's tip when it is marked: %1 says what is wrong, %2 is its usual tip.
  setToolTip(isFaulty() ? tr("%1. %2").arg(fault_, toolTip_) : toolTip_);
  // A screen reader says what is wrong first, then how to reach the controls without a mouse.
  QStringList description;
  if (isFaulty()) description << fault_;
  //: %1 is the name of a slider window, such as Temperature.
  if (!controls_.isEmpty()) description << tr("F4 opens the %1 window").arg(controls_);
  setAccessibleDescription(description.join(QStringLiteral(". ")));
  // Windows' screen readers read the same as the field's help text.
  setWhatsThis(accessibleDescription());
}

void TextBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QColor border = isFaulty() ? kFaultyBorder : kFlatBorder;
  const QRect all = rect();
  painter.fillRect(QRect(all.left(), all.top(), all.width(), kBorder), border);
  painter.fillRect(QRect(all.left(), all.bottom() + 1 - kBorder, all.width(), kBorder), border);
  painter.fillRect(QRect(all.left(), all.top(), kBorder, all.height()), border);
  painter.fillRect(QRect(all.right() + 1 - kBorder, all.top(), kBorder, all.height()), border);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  emit DblClick();
}

// F4 and Alt+Down are the keys that open a field's drop-down on Windows and in the toolkits on Linux.
// Shift+F10 opens the context menu as the Menu key does: Windows makes it a context menu before it is a
// key, the toolkit on Linux passes it on as a key.
void TextBox::keyPressEvent(QKeyEvent* event) {
  const bool opens = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
                     (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
  if (opens && !controls_.isEmpty()) return emit OpenControls();
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    const QPoint at = cursorRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
    QCoreApplication::sendEvent(this, &menuKey);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (!controls_.isEmpty()) {
    QAction* first = menu->actions().value(0);
    auto* open = new QAction(tr("Open the %1 window").arg(controls_), menu);
    open->setShortcut(Qt::Key_F4);
    open->setShortcutVisibleInContextMenu(true);
    connect(open, &QAction::triggered, this, &TextBox::OpenControls);
    menu->insertAction(first, open);
    menu->insertSeparator(first);
  }
  menu->popup(event->globalPos());
}

}  // namespace platform
