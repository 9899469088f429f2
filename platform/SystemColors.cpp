/*
 * Takes system colours from the application's palette, colours controls through their own palettes
 * and builds fonts. Each setter copies the control's palette, changes one role and puts it back,
 * so background and text colour can be set in either order without undoing each other.
 */
#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace platform {

QColor SystemColor(SystemColorIndex index) {
  // Read on each call, so a colour fetched earlier does not follow a later change of the palette.
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case COLOR_WINDOW: return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT: return palette.color(QPalette::Text);
    case COLOR_BTNTEXT: return palette.color(QPalette::ButtonText);
  }
  return palette.color(QPalette::Text);
}

void SetBackColor(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, color);
  control->setPalette(palette);
  // A plain widget does not paint its Window colour unless auto-fill is on.
  control->setAutoFillBackground(true);
}

void SetForeColor(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, color);
  control->setPalette(palette);
}

QFont DesignFont(const QString& family, double points, bool bold, bool underline) {
  QFont font(family);
  // Takes fractions of a point, which sizes such as 9.75 need.
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace platform
