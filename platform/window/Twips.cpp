// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace platform {

namespace {
// Converts designed twips to whole pixels at the primary screen's horizontal density, which serves
// both axes.
constexpr double kTwipsPerInch = 1440;

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchX() : 96;
}
}  // namespace

int TwipsToPixels(int twips) { return qRound(twips * LogicalDpi() / kTwipsPerInch); }

QRect TwipsRect(int left, int top, int width, int height) {
  // Each number is rounded by itself: at 96 dots per inch a left and a width of 8 twips give 1
  // pixel each, though 16 twips together give 1.
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void Place(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace platform
