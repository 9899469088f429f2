// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "SliderConvention.h"

class QSlider;

// A slider worked with the mouse as the system delivers it; each returns the position the convention
// predicts, from where the pointer went, never from the slider, or nothing, with nothing done, where another
// window covers the slider.

// The thumb grabbed at its middle and dragged: off the slider across its track, along, back onto the track
// at the place of the position asked for (beyond an end, maybe), off again, and let go there. Where the
// window went meanwhile (Density does, when the main window it loads anew takes its focus), the drag ends
// with the last move the slider saw, and `before` stands where it saw none.
std::optional<int> Drag(QSlider* slider, const SliderRange& range, int before, int position);

// A click on the track, a percentage of its length from the minimum's end: beside the thumb, where the
// position `from` puts it, a page towards the click; on the thumb nothing.
std::optional<int> ClickTrack(QSlider* slider, const SliderRange& range, int from, int percent);
