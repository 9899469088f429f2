// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SliderConvention.h"

#include <algorithm>

namespace {

// A key's move towards the maximum, in single steps or pages, or to an end.
struct Move {
  // Both counts are signed. The two key tables below set at most one of the three fields, and a
  // Move left at all zeros keeps the thumb where it is.
  int singles = 0, pages = 0;
  int end = 0;  // -1 the minimum, +1 the maximum
};

Move CommonControlsMove(Qt::Key key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: return {-1, 0, 0};
    case Qt::Key_Right:
    case Qt::Key_Down: return {+1, 0, 0};
    case Qt::Key_PageUp: return {0, -1, 0};
    case Qt::Key_PageDown: return {0, +1, 0};
    case Qt::Key_Home: return {0, 0, -1};
    case Qt::Key_End: return {0, 0, +1};
    default: return {};
  }
}

Move ToolkitMove(Qt::Key key, bool vertical) {
  const int up = vertical ? -1 : +1;  // the top of a vertical slider is its minimum
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right: return {up, 0, 0};
    case Qt::Key_Down:
    case Qt::Key_Left: return {-up, 0, 0};
    case Qt::Key_PageUp: return {0, up, 0};
    case Qt::Key_PageDown: return {0, -up, 0};
    case Qt::Key_Home: return {0, 0, -1};
    case Qt::Key_End: return {0, 0, +1};
    default: return {};
  }
}

}  // namespace

Qt::Key WithNumLockOn(Qt::Key key) {
  switch (key) {
    case Qt::Key_Home: return Qt::Key_7;
    case Qt::Key_Up: return Qt::Key_8;
    case Qt::Key_PageUp: return Qt::Key_9;
    case Qt::Key_Left: return Qt::Key_4;
    case Qt::Key_Right: return Qt::Key_6;
    case Qt::Key_End: return Qt::Key_1;
    case Qt::Key_Down: return Qt::Key_2;
    case Qt::Key_PageDown: return Qt::Key_3;
    // A key without a digit in this table comes back unchanged.
    default: return key;
  }
}

// std::clamp needs minimum <= maximum; its result is undefined otherwise.
int Within(const SliderRange& range, int position) { return std::clamp(position, range.minimum, range.maximum); }

int AfterKey(const SliderRange& range, int from, Qt::Key key, Qt::KeyboardModifiers modifiers, bool commonControls) {
  // Alt alone leaves the thumb at `from`, unclamped. With Ctrl held as well, the key goes on to
  // the table as if neither were held.
  if (commonControls && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)) return from;
  const Move move = commonControls ? CommonControlsMove(key) : ToolkitMove(key, range.vertical);
  // The ends are absolute, so `from` plays no part in them.
  if (move.end) return move.end < 0 ? range.minimum : range.maximum;
  // From 95 with a page of 10 and a maximum of 100, a page up the range gives 105, kept to 100.
  return Within(range, from + move.singles * range.single + move.pages * range.page);
}

int AfterWheel(const SliderRange& range, int from, bool up, Qt::KeyboardModifiers modifiers) {
  const bool byPage = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
  // Single steps of 1 with a page of 10 give 3; single steps of 5 would give 15 and are held to
  // 10.
  const int step = byPage ? range.page : std::min(3 * range.single, range.page);
  const bool sideways = modifiers & Qt::AltModifier;
  // Each condition flips the sign once: wheel up on a vertical slider gives -1, towards the
  // minimum, and Alt turns that back to +1.
  const int towardsMaximum = (up ? 1 : -1) * (range.vertical ? -1 : 1) * (sideways ? -1 : 1);
  return Within(range, from + towardsMaximum * step);
}

int AfterDrag(const SliderRange& range, int pixel, int span) {
  // These two returns also keep a span of 0 from the division below, as one of them then takes
  // every pixel.
  if (pixel <= 0) return range.minimum;
  if (pixel >= span) return range.maximum;
  // Adding `span` before dividing by twice the span rounds halves up in whole numbers. For 0 to
  // 100 over 200 pixels, pixel 51 stands at 25.5: (2 * 100 * 51 + 200) / 400 = 26.
  return range.minimum + (2 * (range.maximum - range.minimum) * pixel + span) / (2 * span);
}

int AfterTrackClick(const SliderRange& range, int from, bool towardsMaximum) {
  return Within(range, from + (towardsMaximum ? range.page : -range.page));
}
