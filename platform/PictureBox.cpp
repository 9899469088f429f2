/*
 * Shows a picture unscaled in the top left corner and fills the rest of the label with the given
 * background colour.
 */
#include "PictureBox.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent, const QString& picture, const QColor& background) : QLabel(parent) {
  setPixmap(QPixmap(picture));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace platform
