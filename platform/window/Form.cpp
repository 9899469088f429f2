// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Form.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/controls/DesignFont.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"
#include "platform/window/MenuBarStyle.h"
#include "platform/window/Placement.h"
#include "platform/window/Twips.h"
#include "platform/window/WindowFrame.h"

namespace platform {

namespace {

// The client area paints its picture at its natural size from the top-left corner, clipped. It paints
// rectangle by rectangle: under a clip of many rectangles (around its controls) Qt blends a picture span by
// span, and on a window of a hundred rows hands the spans to worker threads, each some megabyte of memory;
// within one rectangle it copies the pixels.
class ClientArea : public QWidget {
 public:
  ClientArea(const QString& picture, QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(Accessible), true);
    Q_UNUSED(accessible);
    if (!picture.isEmpty()) picture_.load(picture);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (picture_.isNull()) return;
    QPainter painter(this);
    for (const QRect& rectangle : event->region()) {
      painter.setClipRect(rectangle);
      painter.drawPixmap(QPoint(0, 0), picture_);
    }
  }

 private:
  // To screen readers the pane that holds the controls, as a dialog's is: no group of its own, and its picture
  // only a background.
  static QAccessibleInterface* Accessible(const QString&, QObject* object) {
    auto* area = dynamic_cast<ClientArea*>(object);
    return area ? new QAccessibleWidget(area, QAccessible::Pane) : nullptr;
  }

  QPixmap picture_;
};

}  // namespace

Form::Form(const FormDesign& design) : QWidget(nullptr), taskbarButton_(design.taskbarButton) {
  setWindowFlags((design.taskbarButton ? os::MainWindowType() : Qt::Tool) | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Tool windows are left out of "quit when the last window closes" unless told otherwise.
  setAttribute(Qt::WA_QuitOnClose);
  setWindowTitle(design.caption);
  // Controls without a font of their own use the toolkit's, sized like the classic desktop's 8 points.
  setFont(design.font.value_or(DesignFont(QStringLiteral("Arial"), 8)));

  client_ = new ClientArea(design.picture, this);
  client_->setFixedSize(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight));
  client_->setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);

  if (design.startTwips)
    clientStart_ = QPoint(TwipsToPixels(design.startTwips->x()), TwipsToPixels(design.startTwips->y()));
}

QMenuBar* Form::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    auto* style = new MenuBarStyle;
    style->setParent(menuBar_);
    menuBar_->setStyle(style);
    layout()->setMenuBar(menuBar_);
  }
  return menuBar_;
}

QMenu* Form::addMenu(const QString& title) {
  QMenu* menu = menuBar()->addMenu(title);
  menu->setStyle(menuBar()->style());
  menu->setToolTipsVisible(true);
  return menu;
}

void Form::setDefaultButton(QPushButton* button) {
  defaultButton_ = button;
  button->setDefault(true);
}

void Form::setCancelButton(QPushButton* button) { cancelButton_ = button; }

void Form::Unload() { close(); }

void Form::NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
  for (const auto& [control, name] : controls) control->setObjectName(QLatin1StringView(name));
}

void Form::MakeTopmost() { SetWindowPos(hWnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW); }

void Form::closeEvent(QCloseEvent* event) {
  // The focus goes back to the main window, not to whichever window the system picks.
  if (isActiveWindow() && !taskbarButton_)
    if (Form* main = PrimaryWindow()) main->activateWindow();
  Form_Unload();
  if (forget_) forget_();
  forget_ = nullptr;
  event->accept();
  deleteLater();
}

void Form::showEvent(QShowEvent* event) {
  // Placed when first shown, once the menu bar above the client area has its height.
  if (!placed_) {
    placed_ = true;
    if (taskbarButton_) ShowInTaskbar(this);
    if (clientStart_)
      setGeometry(QRect(*clientStart_ - client_->pos(), size()));
    else if (Form* anchor = PrimaryWindow(); anchor && anchor != this)
      PlaceBeside(anchor);
  }
  QWidget::showEvent(event);
}

// A window without a place of its own opens beside the program's main window where it covers no other
// window (PlaceWindow tells where).
Form* Form::PrimaryWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<Form*>(window); form && form->taskbarButton_ && form->isVisible()) return form;
  return nullptr;
}

void Form::PlaceBeside(QWidget* anchor) {
  // A window not framed yet, this one included, will be framed like the anchor.
  const QMargins margins = FrameMargins(anchor).value_or(QMargins());
  const auto frameOf = [&](const QWidget* window) {
    return window->geometry().marginsAdded(FrameMargins(window).value_or(margins));
  };
  QList<QRect> taken;
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != this && other->isVisible() && qobject_cast<Form*>(other)) taken << frameOf(other);
  const QRect frame = PlaceWindow(size().grownBy(margins), margins.top(), frameOf(anchor), taken,
                                  anchor->screen()->availableGeometry());
  setGeometry(frame.marginsRemoved(margins));
}

void Form::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  Form_LostFocus();
}

void Form::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // As on Windows, Enter presses the button that has the focus (a default button presses itself), and
  // elsewhere the default button.
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); enter && focused) {
    if (!event->isAutoRepeat()) focused->click();
    return;
  }
  if (enter && defaultButton_) return defaultButton_->click();
  if (event->key() == Qt::Key_Escape && cancelButton_) return cancelButton_->click();
  QWidget::keyPressEvent(event);
}

}  // namespace platform
