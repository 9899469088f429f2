// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "GuiTest.h"
#include "WindowSystemKeys.h"
#include "WindowSystemPointer.h"
#include "XServer.h"

namespace {

// Offscreen, where nothing keeps a pointer, the test keeps it: where it is, the window it is over, and the
// window that holds the mouse while a button is down.
struct Pointer {
  QPoint global;
  QPointer<QWindow> over, holder;
  int held = 0;
  QPoint in(const QWindow* window) const { return window->mapFromGlobal(global); }
};
Pointer pointer;

}  // namespace

bool MovePointerOnto(QWidget* widget, QPoint at) {
  if (xserver::Present()) return xserver::MovePointerOnto(widget, at, pointer.held);
  pointer.global = widget->mapToGlobal(at);
  pointer.over = widget->window()->windowHandle();
  QCursor::setPos(pointer.global);
  QWindow* to = pointer.held && pointer.holder ? pointer.holder.data() : pointer.over.data();
  QTest::mouseMove(to, pointer.in(to));
  return true;
}

void MovePointerAway() {
  const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
  if (xserver::Present()) return xserver::MovePointerTo(corner);
  pointer.global = corner;
  QCursor::setPos(corner);
  if (pointer.over) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pointer.over, &leave);
  }
  pointer.over = nullptr;
}

void PressButton(Qt::MouseButton button) {
  if (!pointer.held++) pointer.holder = pointer.over;
  if (xserver::Present()) return xserver::PressButton(button);
  if (pointer.holder) QTest::mousePress(pointer.holder, button, {}, pointer.in(pointer.holder));
}

// Where the window that held the mouse went meanwhile, the button comes up over the window that took its place.
void ReleaseButton(Qt::MouseButton button) {
  pointer.held = std::max(0, pointer.held - 1);
  if (xserver::Present()) return xserver::ReleaseButton(button);
  if (pointer.holder)
    QTest::mouseRelease(pointer.holder, button, {}, pointer.in(pointer.holder));
  else if (QWindow* active = QGuiApplication::focusWindow())
    QTest::mouseRelease(active, button, {}, QPoint(-1, -1));
}

bool ClickOn(QWidget* widget, QPoint at, Qt::MouseButton button) {
  if (!MovePointerOnto(widget, at)) return false;
  if (xserver::Present()) {
    PaceClicks(widget->mapToGlobal(at), button);
    xserver::PressButton(button);
    xserver::ReleaseButton(button);
  } else {
    QTest::mouseClick(pointer.over, button, {}, pointer.in(pointer.over));
  }
  return true;
}

// QtTest's clicks lie far apart in time, so that two of them never make a double click: its own double click
// stands for two quick ones.
bool DoubleClickOn(QWidget* widget, QPoint at) {
  if (!MovePointerOnto(widget, at)) return false;
  if (xserver::Present()) {
    PaceClicks(widget->mapToGlobal(at), Qt::LeftButton, true);
    for (int click = 0; click < 2; ++click) {
      xserver::PressButton(Qt::LeftButton);
      xserver::ReleaseButton(Qt::LeftButton);
    }
  } else {
    QTest::mouseDClick(pointer.over, Qt::LeftButton, {}, pointer.in(pointer.over));
  }
  return true;
}

bool ClickOnCaption(QWidget* window) {
  if (xserver::Present()) return ActiveWindow() == window || xserver::ClickOnCaption(window);
  window->activateWindow();
  return true;
}

bool TurnWheelOver(QWidget* widget, bool up, Qt::KeyboardModifiers held) {
  if (!MovePointerOnto(widget, widget->rect().center())) return false;
  if (xserver::Present())
    xserver::TurnWheel(up, held);
  else
    TurnWheel(widget, up, held);
  return true;
}
