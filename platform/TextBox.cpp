// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextBox.h"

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
  connect(this, &QLineEdit::textChanged, this, [this] { setFaulty(false); });
}

void TextBox::setFaulty(bool faulty) {
  if (faulty == faulty_) return;
  faulty_ = faulty;
  showFault();
}

void TextBox::showFault() {
  QPalette colours = normal_;
  if (faulty_) {
    colours.setColor(QPalette::Base, kFaultyBackground);
    colours.setColor(QPalette::Text, kFaultyText);
  }
  setPalette(colours);
  setToolTip(faulty_ ? tr("Not a number. %1").arg(toolTip_) : toolTip_);
  setAccessibleDescription(faulty_ ? tr("Not a number") : QString());
}

void TextBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QColor border = faulty_ ? kFaultyBorder : kFlatBorder;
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

}  // namespace platform
