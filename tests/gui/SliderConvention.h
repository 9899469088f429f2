// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <qnamespace.h>

// Where a slider's thumb goes for a key or a turn of the wheel, as each system's own slider moves it,
// written from those systems' conventions, never from the program.
struct SliderRange {
  int minimum, maximum, single, page;
  bool vertical;  // 0 at the top
};

// Windows' common-controls slider, whatever its orientation: Left, Up and PageUp towards the minimum, Right,
// Down and PageDown towards the maximum, Home and End to the ends; the keypad's keys (NumLock off), Shift
// and Ctrl alike; Alt's keys are the window's, but with Ctrl too (AltGr) they are the slider's. The toolkit on Linux:
// Up, Right and PageUp towards the maximum of a horizontal slider and towards the top of a vertical one; no modifier
// changes a key. On both, the keypad's digits (NumLock on) move nothing.
int AfterKey(const SliderRange& range, int from, Qt::Key key, Qt::KeyboardModifiers modifiers, bool commonControls);

// Whether this build's system has Windows' common-controls slider, which the tests know from the system they
// were built for.
#ifdef _WIN32
constexpr bool kCommonControlsSlider = true;
#else
constexpr bool kCommonControlsSlider = false;
#endif

// One notch of the wheel, on both systems: three single steps, never more than a page; a page with Ctrl
// or Shift held. Up goes towards the maximum of a horizontal slider and towards the top of a vertical one.
// With Alt held the toolkit takes the notch as turned sideways, up as to the left, and the slider moves the
// other way.
int AfterWheel(const SliderRange& range, int from, bool up, Qt::KeyboardModifiers modifiers);

// The keypad key that sends a navigation key with NumLock off types this digit with NumLock on.
Qt::Key WithNumLockOn(Qt::Key key);

// A position set by a screen reader, kept within the ends.
int Within(const SliderRange& range, int position);

// The thumb dragged with the pointer, on both systems: it follows the point it was grabbed by along the track,
// wherever the pointer wanders across it, and stays where that point is let go. The position nearest, halves
// rounded up, to the thumb's place `pixel` pixels from the minimum's end (the left, or the top) of a track
// along which it travels `span` pixels; within the ends.
int AfterDrag(const SliderRange& range, int pixel, int span);

// A click on the track beside the thumb, on both systems: a page towards the click, within the ends.
int AfterTrackClick(const SliderRange& range, int from, bool towardsMaximum);
