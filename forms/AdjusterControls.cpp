// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/AdjusterControls.h"

using namespace platform;

// The accessible name is what a screen reader announces, so callers should pass one that tells
// neighbouring sliders apart.
Slider* AdjusterSlider(QWidget* client, int maximum, int largeChange, const QString& name) {
  auto* slider = new Slider(client, {Qt::Vertical, 0, maximum, 1, largeChange, maximum});
  slider->setAccessibleName(name);
  return slider;
}

Label* AdjusterCaption(QWidget* client, const QFont& font, const QString& role) {
  auto* label = new Label(client);
  // Background and text colour belong together: changing only one can leave a caption that does
  // not stand out.
  label->setBackColor(QColor(0, 0, 0));
  label->setForeColor(QColor(255, 255, 255));
  label->setFont(font);
  label->setRole(role);
  return label;
}
