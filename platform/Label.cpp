/*
 * Shows a caption in colours that can be set and turns a left-button release into Click.
 */
#include "platform/Label.h"

#include <QMouseEvent>

#include "platform/ControlColors.h"

namespace platform {

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
  setFocusPolicy(Qt::NoFocus);
  // Keeps Qt from reading a caption that contains tags as rich text.
  setTextFormat(Qt::PlainText);
}

void Label::setBackColor(const QColor& color) { SetBackColor(this, color); }

void Label::setForeColor(const QColor& color) { SetForeColor(this, color); }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press that is dragged off the label and released outside it raises no Click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace platform
