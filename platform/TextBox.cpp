#include "platform/TextBox.h"

namespace platform {

namespace {
// Room for anything pasted; the toolkit's default would cut a text at 32,767 characters.
constexpr int kMaxLength = 1 << 20;
constexpr char kFlat[] = "QLineEdit { border: 1px solid #7f8c99; padding: 0 2px; }";
constexpr char kFaulty[] =
    "QLineEdit { border: 1px solid #c62828; padding: 0 2px; background: #fdecea; color: #8e0000; }";
}  // namespace

TextBox::TextBox(QWidget* parent, const QString& accessibleName, const QString& toolTip)
    : QLineEdit(parent), toolTip_(toolTip) {
  setAccessibleName(accessibleName);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextMargins(0, 0, 0, 0);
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
  setStyleSheet(faulty_ ? kFaulty : kFlat);
  setToolTip(faulty_ ? tr("Not a number. %1").arg(toolTip_) : toolTip_);
  setAccessibleDescription(faulty_ ? tr("Not a number") : QString());
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  emit DblClick();
}

}  // namespace platform
