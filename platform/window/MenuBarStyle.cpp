// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/MenuBarStyle.h"

#include <QStyleOptionMenuItem>

namespace platform {

namespace {
// Sets a menu bar's margins and spacing to zero and gives its items this padding instead, passing
// whatever else is asked on to the base style. The padding is used twice and the two uses must
// agree: sizeFromContents adds it to an item's size, and drawControl takes it off the item's
// rectangle again before the base style draws.
const QMargins kItemPadding(4, 2, 4, 2);
}  // namespace

int MenuBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_MenuBarItemSpacing:
    case PM_MenuBarPanelWidth:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returned) const {
  if (hint == SH_Menu_AllowActiveAndDisabled) return true;
  return QProxyStyle::styleHint(hint, option, widget, returned);
}

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                     const QWidget* widget) const {
  // The base style is not asked, so it adds no padding of its own: contents of 30 by 16 become 38
  // by 20.
  if (type == CT_MenuBarItem) return contents.grownBy(kItemPadding);
  return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element == CE_MenuBarItem) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      // The option is const, so the smaller rectangle goes into a copy.
      QStyleOptionMenuItem padded(*item);
      padded.rect = item->rect.marginsRemoved(kItemPadding);
      return QProxyStyle::drawControl(element, &padded, painter, widget);
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace platform
