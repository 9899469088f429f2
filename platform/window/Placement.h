// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>

namespace platform {

// Where a new window's frame goes on the screen, given the main window's frame (the anchor) and the
// frames of the windows already open (the anchor among them). In order of preference:
// 1. a place that covers no other window: beside the anchor on its right, top edges level, then lower
//    in that column, then in further columns to the right, then in columns to its left;
// 2. where the screen has no such place, a cascade: a place that covers no other window's caption bar,
//    so that every caption bar stays visible, the new window's own above the rest;
// 3. on a screen too small even for that, the same with only the caption bar kept on the screen.
QRect PlaceWindow(const QSize& frame, int captionHeight, const QRect& anchor, const QList<QRect>& taken,
                  const QRect& screen);

}  // namespace platform
