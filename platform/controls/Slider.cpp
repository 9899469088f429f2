// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Slider.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/controls/SliderKeys.h"
#include "platform/os/SystemWindows.h"

namespace platform {

Slider::Slider(QWidget* parent, const SliderDesign& design) : QSlider(design.orientation, parent) {
  setRange(design.min, design.max);
  setSingleStep(design.smallChange);
  setPageStep(design.largeChange);
  setTickPosition(QSlider::NoTicks);
  if (design.orientation == Qt::Vertical) {
    // Position 0 is at the top, and the up keys move the thumb up.
    setInvertedAppearance(true);
    setInvertedControls(true);
  }
  setValue(design.value);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (dragTip_) dragTip_->hide();
  });
}

void Slider::setValue(int position) {
  const QScopedValueRollback<bool> byProgram(settingPosition_, true);
  QSlider::setValue(position);
}

// Every change of position that the program did not make is the user's: a drag step, a click on the
// track, a key, the wheel, or a screen reader setting the value. A key at an end moves nothing: no Scroll.
void Slider::sliderChange(SliderChange change) {
  QSlider::sliderChange(change);
  if (change != SliderValueChange || settingPosition_) return;
  emit Scroll();
  if (isSliderDown()) showDragTip();
}

// Windows' own slider moves the same for the keypad's keys and with Shift or Ctrl held; Alt's keys are the
// window's, unless Ctrl is held too, as AltGr is.
void Slider::keyPressEvent(QKeyEvent* event) {
  if (os::CommonControlsSliderKeys()) {
    const Qt::KeyboardModifiers held = event->modifiers();
    if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier)) return event->ignore();
    if (const auto action = CommonControlsKeyAction(event->key())) return triggerAction(*action);
  }
  QSlider::keyPressEvent(event);
}

void Slider::setText(const QString& text) {
  text_ = text;
  if (dragTip_ && dragTip_->isVisible()) showDragTip();
}

bool Slider::isDragTipVisible() const { return dragTip_ && dragTip_->isVisible(); }

void Slider::showDragTip() {
  if (!dragTip_) {
    dragTip_ = new QLabel(this, Qt::ToolTip);
    dragTip_->setAttribute(Qt::WA_ShowWithoutActivating);
    dragTip_->setForegroundRole(QPalette::ToolTipText);
    dragTip_->setBackgroundRole(QPalette::ToolTipBase);
    dragTip_->setAutoFillBackground(true);
    dragTip_->setMargin(2);
  }
  dragTip_->setText(text_);
  dragTip_->adjustSize();
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.sliderPosition = sliderPosition();
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  const QPoint at = orientation() == Qt::Horizontal
                        ? QPoint(handle.center().x() - dragTip_->width() / 2, handle.bottom() + 4)
                        : QPoint(handle.left() - dragTip_->width() - 4, handle.center().y() - dragTip_->height() / 2);
  dragTip_->move(mapToGlobal(at));
  dragTip_->show();
}

void Slider::focusOutEvent(QFocusEvent* event) {
  QSlider::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) emit LostFocus();
}

}  // namespace platform
