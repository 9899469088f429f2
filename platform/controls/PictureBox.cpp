// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/PictureBox.h"

#include "platform/controls/ControlColors.h"

namespace platform {

// Shows a picture unscaled in the top left corner, over a background colour, and takes no focus by
// Tab or click.
PictureBox::PictureBox(QWidget* parent, const QString& picture, const QColor& background) : QLabel(parent) {
  // A picture that fails to load gives a null pixmap, leaving just the background.
  setPixmap(QPixmap(picture));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetBackColor(this, background);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace platform
