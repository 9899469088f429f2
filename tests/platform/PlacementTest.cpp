// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/window/Placement.h"

using namespace platform;

namespace {

constexpr int kCaption = 24;
// The frames of the windows as a window manager draws them: a caption bar and a thin border.
const QSize kMain(170, 134), kDensity(161, 69), kHumidity(144, 189), kTemperature(144, 313), kSettings(160, 200),
    kAbout(358, 163);
const QRect kAnchor(QPoint(523, 162), kMain);  // the main window's client area at (527, 186)

QRect Caption(const QRect& frame) { return QRect(frame.topLeft(), QSize(frame.width(), kCaption)); }

// Opens the windows one after another, each placed among those already open.
QList<QRect> OpenInTurn(const QList<QSize>& frames, const QRect& screen, const QRect& anchor = kAnchor) {
  QList<QRect> open{anchor};
  for (const QSize& frame : frames) open << PlaceWindow(frame, kCaption, anchor, open, screen);
  return open;
}

TEST(PlaceWindow, BesideTheMainWindowOnItsRightTopEdgesLevel) {
  const QRect place = PlaceWindow(kHumidity, kCaption, kAnchor, {kAnchor}, QRect(0, 0, 1280, 800));
  EXPECT_EQ(place, QRect(QPoint(kAnchor.right() + 9, kAnchor.top()), kHumidity));
}

TEST(PlaceWindow, OnTheLeftWhereTheRightHasNoRoom) {
  const QRect anchor(QPoint(1100, 100), kMain);
  const QRect place = PlaceWindow(kSettings, kCaption, anchor, {anchor}, QRect(0, 0, 1280, 800));
  EXPECT_EQ(place, QRect(QPoint(anchor.left() - 8 - kSettings.width(), anchor.top()), kSettings));
}

TEST(PlaceWindow, LowerInTheColumnWhenItsTopIsTaken) {
  const QRect first(QPoint(kAnchor.right() + 9, kAnchor.top()), kDensity);
  const QRect place = PlaceWindow(kHumidity, kCaption, kAnchor, {kAnchor, first}, QRect(0, 0, 1280, 800));
  EXPECT_EQ(place, QRect(QPoint(first.left(), first.bottom() + 9), kHumidity));
}

struct Screen {
  const char* name;
  QRect geometry;
};

class EveryWindowOnAScreen : public testing::TestWithParam<Screen> {};

// Where the screen has room, no window covers another, in either order of opening.
TEST_P(EveryWindowOnAScreen, CoversNoOtherWindow) {
  const QRect screen = GetParam().geometry;
  for (const QList<QSize>& order : {QList<QSize>{kHumidity, kTemperature, kSettings, kDensity, kAbout},
                                    QList<QSize>{kAbout, kSettings, kDensity, kTemperature, kHumidity}}) {
    const QList<QRect> open = OpenInTurn(order, screen);
    for (int i = 0; i < open.size(); ++i) {
      EXPECT_TRUE(screen.contains(open[i])) << i;
      for (int j = 0; j < i; ++j) EXPECT_FALSE(open[i].intersects(open[j])) << i << " covers " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Platform, EveryWindowOnAScreen,
                         testing::Values(Screen{"small", QRect(0, 0, 1024, 600)},
                                         Screen{"laptop", QRect(0, 0, 1366, 768)},
                                         Screen{"desktop", QRect(0, 0, 1920, 1080)},
                                         Screen{"below_a_panel", QRect(0, 32, 1024, 568)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen with no free place: the windows cascade, each opening above the others without covering their
// caption bars, and every caption bar on the screen.
TEST(PlaceWindow, CascadesKeepingEveryCaptionBarVisible) {
  const QRect screen(0, 0, 640, 400);
  const QList<QRect> open =
      OpenInTurn({kAbout, kTemperature, kSettings, kHumidity, kDensity}, screen, QRect(QPoint(200, 60), kMain));
  bool overlapping = false;
  for (int i = 0; i < open.size(); ++i) {
    EXPECT_TRUE(screen.contains(Caption(open[i]))) << i;
    for (int j = 0; j < i; ++j) {
      overlapping = overlapping || open[i].intersects(open[j]);
      EXPECT_FALSE(open[i].intersects(Caption(open[j]))) << i << " covers the caption of " << j;
    }
  }
  EXPECT_TRUE(overlapping) << "the screen had room for every window";
}

}  // namespace
