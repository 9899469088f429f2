// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Frame.h"

#include "platform/controls/ControlColors.h"

namespace platform {

Frame::Frame(const QString& caption, QWidget* parent, const QColor& background) : QGroupBox(caption, parent) {
  SetBackColor(this, background);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace platform
