// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SliderMouse.h"

#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

#include "WindowSystemPointer.h"

namespace {

// A slider's track and thumb as its style lays them out, along the slider from the minimum's end: where the
// thumb's place starts, how far it travels, the thumb's length; and across, the track's middle.
struct Track {
  QRect groove, thumb;
  bool vertical;
  int along(QPoint p) const { return vertical ? p.y() : p.x(); }
  int start() const { return along(groove.topLeft()); }
  int span() const { return (vertical ? groove.height() - thumb.height() : groove.width() - thumb.width()); }
  int thumbAt() const { return along(thumb.topLeft()) - start(); }
  int thumbLength() const { return vertical ? thumb.height() : thumb.width(); }
  // A point `distance` pixels along from the start, `aside` pixels across from the track's middle.
  QPoint at(int distance, int aside) const {
    const QPoint middle = groove.center();
    return vertical ? QPoint(middle.x() + aside, start() + distance) : QPoint(start() + distance, middle.y() + aside);
  }
};

// The style's option as the slider fills it in, which QSlider keeps to itself.
Track TrackOf(const QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  option.tickPosition = slider->tickPosition();
  option.upsideDown = slider->orientation() == Qt::Horizontal
                          ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
                          : !slider->invertedAppearance();
  QStyle* style = slider->style();
  return {style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider),
          style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider),
          slider->orientation() == Qt::Vertical};
}

}  // namespace

std::optional<int> Drag(QSlider* slider, const SliderRange& range, int before, int position) {
  const Track track = TrackOf(slider);
  const int span = track.span();
  const int grabbed = track.thumbLength() / 2;
  const int from = track.thumbAt();
  const int to = int(std::lround(double(position - range.minimum) * span / (range.maximum - range.minimum)));
  const int away = (track.vertical ? slider->width() : slider->height()) + 20;
  // Each move: where the thumb's place goes, and how far across the pointer is.
  const std::pair<int, int> moves[] = {{from, away}, {(from + to) / 2, away}, {to, 0}, {to, away}};
  if (!MovePointerOnto(slider, track.at(from + grabbed, 0))) return std::nullopt;
  const QPointer<QSlider> guard(slider);
  PressButton();
  int after = before;
  for (const auto& [place, aside] : moves) {
    if (!guard || !guard->isVisible()) break;
    MovePointerOnto(slider, track.at(place + grabbed, aside));
    after = AfterDrag(range, place, span);
  }
  // The button comes up where the pointer last was, for the slider that holds the mouse while its window is
  // there, hidden or not; else over the window that took its place.
  ReleaseButton();
  return after;
}

std::optional<int> ClickTrack(QSlider* slider, const SliderRange& range, int from, int percent) {
  const Track track = TrackOf(slider);
  const int at = (track.span() + track.thumbLength()) * percent / 100;
  const int thumb = QStyle::sliderPositionFromValue(range.minimum, range.maximum, from, track.span());
  if (!ClickOn(slider, track.at(at, 0))) return std::nullopt;
  if (at >= thumb && at < thumb + track.thumbLength()) return from;
  return AfterTrackClick(range, from, at > thumb);
}
