// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Placement.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr int kGap = 8;
constexpr int kStep = 16;  // of the grid of places tried beyond the other windows' edges

QRect CaptionOf(const QRect& frame, int captionHeight) {
  return QRect(frame.topLeft(), QSize(frame.width(), captionHeight));
}

// The candidates, each once, from the most to the least preferred by their rank.
template <class Rank>
QList<int> Ranked(QList<int> candidates, const Rank& rank) {
  std::sort(candidates.begin(), candidates.end(),
            [&](int a, int b) { return std::pair(rank(a), a) < std::pair(rank(b), b); });
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  return candidates;
}

// Candidate left edges: right of the anchor from near to far, then left of it from near to far, then over
// it. A cascade also tries the other windows' own edges.
QList<int> Columns(int width, const QRect& anchor, const QList<QRect>& taken, const QRect& screen, bool cascade) {
  const int right = anchor.right() + 1 + kGap, left = anchor.left() - kGap - width;
  QList<int> columns{right, left, screen.left(), screen.right() + 1 - width};
  for (const QRect& other : taken) {
    columns << other.right() + 1 + kGap << other.left() - kGap - width;
    if (cascade) columns << other.left() << other.left() + kGap;
  }
  for (int x = screen.left(); x < screen.right(); x += kStep) columns << x;
  const auto rank = [&](int x) {
    if (x >= right) return std::pair(0, x - right);
    if (x <= left) return std::pair(1, left - x);
    return std::pair(2, std::abs(x - anchor.left()));
  };
  return Ranked(columns, rank);
}

// Candidate top edges: level with the anchor, then lower from near to far, then higher. A cascade also
// tries just below the other windows' caption bars.
QList<int> Rows(int captionHeight, const QRect& anchor, const QList<QRect>& taken, const QRect& screen, bool cascade) {
  QList<int> rows{anchor.top(), screen.top()};
  for (const QRect& other : taken) {
    rows << other.top() << other.bottom() + 1 + kGap;
    if (cascade) rows << other.top() + captionHeight + 1;
  }
  for (int y = screen.top(); y < screen.bottom(); y += kStep) rows << y;
  const auto rank = [&](int y) { return y >= anchor.top() ? y - anchor.top() : anchor.top() - y + screen.height(); };
  return Ranked(rows, rank);
}

}  // namespace

QRect PlaceWindow(const QSize& frame, int captionHeight, const QRect& anchor, const QList<QRect>& taken,
                  const QRect& screen) {
  const auto coversNothing = [&](const QRect& place) {
    const QMargins apart(kGap, kGap, kGap, kGap);
    return screen.contains(place) && std::none_of(taken.begin(), taken.end(), [&](const QRect& other) {
             return other.marginsAdded(apart).intersects(place);
           });
  };
  // The new window opens above the others: its own caption bar shows wherever it lies.
  const auto keepsCaptionsVisible = [&](const QRect& place) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const QRect& other) { return CaptionOf(other, captionHeight).intersects(place); });
  };
  const auto cascades = [&](const QRect& place) { return screen.contains(place) && keepsCaptionsVisible(place); };
  const auto cramped = [&](const QRect& place) {
    return screen.contains(CaptionOf(place, captionHeight)) && keepsCaptionsVisible(place);
  };
  const auto first = [&](bool cascade, const auto& fits) -> std::optional<QRect> {
    for (int x : Columns(frame.width(), anchor, taken, screen, cascade))
      for (int y : Rows(captionHeight, anchor, taken, screen, cascade))
        if (const QRect place(QPoint(x, y), frame); fits(place)) return place;
    return std::nullopt;
  };
  if (auto place = first(false, coversNothing)) return *place;
  if (auto place = first(true, cascades)) return *place;
  if (auto place = first(true, cramped)) return *place;
  return QRect(screen.topLeft(), frame);
}

}  // namespace platform
