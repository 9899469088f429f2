#include "Frame.h"

namespace platform {

Frame::Frame(const QString& caption, QWidget* parent, const QColor& background) : QGroupBox(caption, parent) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace platform
