// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSlider>

class QLabel;

namespace platform {

struct SliderDesign {
  Qt::Orientation orientation;
  int min;
  int max;
  int smallChange;  // arrow keys
  int largeChange;  // page keys and clicks on the track
  int value;
};

// A slider without ticks. Scroll comes once for each movement the user makes (a drag step, a click on
// the track, an arrow or page key, the wheel, a screen reader's new value), only when the position
// moves, and never for a position the program sets. While the thumb is dragged a drag tip shows Text
// beside it: below a horizontal slider, left of a vertical one. On Windows the keys move it as they move the
// system's own slider; elsewhere as the toolkit's.
class Slider : public QSlider {
  Q_OBJECT

 public:
  Slider(QWidget* parent, const SliderDesign& design);

  // The position, already moved when Scroll runs.
  int Value() const { return sliderPosition(); }
  // Sets the position without raising Scroll.
  void setValue(int position);

  QString Text() const { return text_; }
  void setText(const QString& text);

  bool isDragTipVisible() const;

 signals:
  void Scroll();
  void LostFocus();

 protected:
  void sliderChange(SliderChange change) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void showDragTip();

  QString text_;
  QLabel* dragTip_ = nullptr;
  bool settingPosition_ = false;
};

}  // namespace platform
