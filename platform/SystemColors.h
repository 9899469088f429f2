#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace platform {

// Colours of the desktop by their classic index.
enum SystemColorIndex { COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNTEXT = 18 };
QColor SystemColor(SystemColorIndex index);

// Fills a control's background with a colour.
void SetBackColor(QWidget* control, const QColor& color);
// Colours a control's text.
void SetForeColor(QWidget* control, const QColor& color);

// A font as designed: family, size in points, weight and decoration.
QFont DesignFont(const QString& family, double points, bool bold = false, bool underline = false);

}  // namespace platform
