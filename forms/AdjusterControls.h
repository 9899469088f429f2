// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"

// The slider windows' controls: vertical sliders with position 0 at the top, and white-on-black captions.
platform::Slider* AdjusterSlider(QWidget* client, int maximum, int largeChange, const QString& name);
platform::Label* AdjusterCaption(QWidget* client, const QFont& font, const QString& role);
