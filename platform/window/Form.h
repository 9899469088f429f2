// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <utility>

class QMenu;
class QMenuBar;
class QPushButton;

namespace platform {

template <class F>
class SingleInstance;

// How a window looks before any of its code runs.
struct FormDesign {
  QString caption{};
  int clientWidth = 0;  // twips
  int clientHeight = 0;
  bool taskbarButton = false;
  QString picture{};                   // resource path of the background, drawn unscaled
  std::optional<QPoint> startTwips{};  // the client area's top-left corner on the screen
  std::optional<QFont> font{};
};

// A fixed-size window with a close box only. Its controls live on the client area, below the menu
// bar; Form_Load runs when the single instance is created, Form_Unload when it is unloaded.
class Form : public QWidget {
  Q_OBJECT

 public:
  explicit Form(const FormDesign& design);

  QWidget* hWnd() { return this; }
  QWidget* client() const { return client_; }
  QMenuBar* menuBar();
  // A menu on the menu bar, in the bar's style, showing its commands' tool tips.
  QMenu* addMenu(const QString& title);

  // Enter presses the default button and Esc the cancel button, wherever the focus is.
  void setDefaultButton(QPushButton* button);
  void setCancelButton(QPushButton* button);

  // Runs Form_Unload and destroys the window; the next reference creates a new one.
  void Unload();

 protected:
  // Places the window above every window that is not top-most, unmoved and unresized, and shows it.
  void MakeTopmost();
  // Each control's name in the program, which Windows' UI Automation reports as its AutomationId.
  static void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Form_LostFocus() {}

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  template <class F>
  friend class SingleInstance;

  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  QPointer<QPushButton> defaultButton_;
  QPointer<QPushButton> cancelButton_;
  void (*forget_)() = nullptr;
  std::optional<QPoint> clientStart_;
  bool placed_ = false;
  bool taskbarButton_;  // only the main window has one

  static Form* PrimaryWindow();
  void PlaceBeside(QWidget* anchor);
};

}  // namespace platform
