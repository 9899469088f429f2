/*
 * Draws a captioned group box on a given background colour and keeps it from taking the focus.
 */
#include "platform/Frame.h"

#include "platform/SystemColors.h"

namespace platform {

Frame::Frame(const QString& caption, QWidget* parent, const QColor& background) : QGroupBox(caption, parent) {
  SetBackColor(this, background);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace platform
