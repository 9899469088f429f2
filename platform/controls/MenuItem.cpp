// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/MenuItem.h"

#include <QAccessibleInterface>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>

namespace platform {

namespace {

// The widget that shows the command: its menu or the menu bar.
QWidget* Owner(const QAction* action) {
  // A command can be shown in several places: the first widget listed wins. One not yet added to
  // any gives null, which callers must expect.
  for (QObject* object : action->associatedObjects())
    if (auto* widget = qobject_cast<QWidget*>(object)) return widget;
  return nullptr;
}

QRect ScreenRect(const QAction* action) {
  QWidget* owner = Owner(action);
  QRect rect;
  if (auto* menu = qobject_cast<QMenu*>(owner)) rect = menu->actionGeometry(const_cast<QAction*>(action));
  if (auto* bar = qobject_cast<QMenuBar*>(owner)) rect = bar->actionGeometry(const_cast<QAction*>(action));
  // The toolkit gives the place within the owner: (4, 30) in a menu whose corner is at (100, 200)
  // on the screen becomes (104, 230).
  return owner ? rect.translated(owner->mapToGlobal(QPoint(0, 0))) : rect;
}

// A menu command as screen readers see it, as the toolkit shows it, with the reason a greyed command
// gives as its description (the toolkit's own menu items have none).
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(MenuItem* item) : item_(item) {}

  // The pointer must be tested first, as Owner() dereferences it. It turns null when the command
  // is deleted.
  bool isValid() const override { return item_ && Owner(item_); }
  QObject* object() const override { return item_; }
  QWindow* window() const override {
    QWidget* owner = Owner(item_);
    return owner ? owner->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner(item_)); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      // The ampersand only marks the access key: "&Copy" is read as "Copy".
      case QAccessible::Name: return item_->text().remove(u'&');
      case QAccessible::Description: return item_->unavailableBecause();
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return ScreenRect(item_); }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    QWidget* owner = Owner(item_);
    state.invisible = !owner || !owner->isVisible() || !item_->isVisible();
    // The keyboard focus is never on a command itself; the one its menu or bar has active stands
    // for it.
    if (auto* menu = qobject_cast<QMenu*>(owner)) state.focused = menu->activeAction() == item_;
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) state.focused = bar->activeAction() == item_;
    state.hotTracked = owner && owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
    state.disabled = !item_->isEnabled();
    state.checkable = item_->isCheckable();
    state.checked = item_->isChecked();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes, the action part lies at another address than the
    // object, and a void pointer cannot correct that later.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // Triggering runs the constructor's handler, so Click is raised as for a mouse click.
    if (action == pressAction() && item_->isEnabled()) item_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<MenuItem> item_;
};

QAccessibleInterface* AccessibleMenuItem(const QString&, QObject* object) {
  auto* item = qobject_cast<MenuItem*>(object);
  // Null leaves any other object to the remaining factories.
  return item ? new MenuItemAccessible(item) : nullptr;
}

}  // namespace

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
  // A static is initialised once, so the first command installs the factory for all later ones.
  static const bool accessible = (QAccessible::installFactory(AccessibleMenuItem), true);
  Q_UNUSED(accessible);
  connect(this, &QAction::triggered, this, [this] {
    if (isCheckable()) {
      // Qt has already flipped the mark when triggered arrives: an unchecked command is checked by
      // now, and is unchecked again here without a second toggled signal. The blocker must end
      // with this block, or it would swallow Click too.
      const QSignalBlocker blocker(this);
      QAction::setChecked(!isChecked());
    }
    emit Click();
  });
  connect(this, &QAction::hovered, this, &MenuItem::explainWhenReached);
}

void MenuItem::setUnavailable(const QString& why) {
  // Stored before setEnabled(), whose change signal may lead a listener to ask for the reason.
  why_ = why;
  setEnabled(false);
  setToolTip(why);
  setStatusTip(why);
}

void MenuItem::setChecked(bool checked) {
  // Only a checkable action shows a mark, so the first call makes the command one, even with
  // false.
  setCheckable(true);
  QAction::setChecked(checked);
}

// A keyboard reaches a greyed command without a pointer to hover over it: its reason shows beside it.
void MenuItem::explainWhenReached() {
  if (why_.isEmpty()) return;
  const QRect rect = ScreenRect(this);
  // The tip is tied to no area of the owner, and -1 lets Qt choose how long it shows.
  QToolTip::showText(rect.topRight(), why_, Owner(this), {}, -1);
}

}  // namespace platform
