// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace platform {

// A picture drawn from the box's top-left corner on its background colour, without a border.
class PictureBox : public QLabel {
 public:
  PictureBox(QWidget* parent, const QString& picture, const QColor& background);
};

}  // namespace platform
