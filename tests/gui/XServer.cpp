// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "WindowSystemPointer.h"
// After Qt's, whose names the X headers' macros would take.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// A connection of the test's own to the program's display.
class Server : public QAbstractNativeEventFilter {
 public:
  Server() : display_(XOpenDisplay(nullptr)) {
    if (!display_) qFatal("no connection to the X display");
    root_ = DefaultRootWindow(display_);
    int event, error, major, minor;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) qFatal("the X server has no XTEST");
    if (!XQueryExtension(display_, "XInputExtension", &inputOpcode_, &event, &error))
      qFatal("the X server has no XInput");
    numLockMask_ = ModifierMaskOf(XKeysymToKeycode(display_, XK_Num_Lock));
    markerType_ = XInternAtom(display_, "_TERVANE_TEST_INPUT_TAKEN", False);
    // A window of the program's own connection that is never shown, for the marker that follows what was sent.
    markerWindow_.create();
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Server() override { XCloseDisplay(display_); }

  Display* display() const { return display_; }
  Window root() const { return root_; }

  // The keycode that gives the keysym, and whether it is the second of its symbols (with Shift, or with NumLock
  // on the keypad).
  struct Stroke {
    unsigned keycode = 0;
    bool second = false;
  };
  Stroke StrokeOf(KeySym keysym) const {
    const KeyCode keycode = XKeysymToKeycode(display_, keysym);
    if (!keycode) qFatal("the display's keyboard has no key for keysym %lx", keysym);
    return {keycode, XkbKeycodeToKeysym(display_, keycode, 0, 0) != keysym};
  }
  unsigned Keycode(KeySym keysym) const { return StrokeOf(keysym).keycode; }

  void Key(unsigned keycode, bool down) { XTestFakeKeyEvent(display_, keycode, down, CurrentTime); }
  void Tap(unsigned keycode) {
    Key(keycode, true);
    Key(keycode, false);
  }
  void Button(unsigned button, bool down) { XTestFakeButtonEvent(display_, button, down, CurrentTime); }
  void MoveTo(QPoint onScreen) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), onScreen.x(), onScreen.y(), CurrentTime);
  }

  // A point of a window on the screen, where the server places the window.
  QPoint OnScreen(Window window, QPoint at) const {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, at.x(), at.y(), &x, &y, &child);
    return {x, y};
  }
  // The innermost window the server shows at a point of the screen.
  Window WindowAt(QPoint onScreen) const {
    Window shown = root_;
    for (Window inner = 0;;) {
      int x, y;
      if (!XTranslateCoordinates(display_, root_, shown, onScreen.x(), onScreen.y(), &x, &y, &inner) || !inner) break;
      shown = inner;
    }
    return shown;
  }
  // The window manager's frame around a window: its ancestor just below the root.
  Window FrameOf(Window window) const {
    for (;;) {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return window;
      if (children) XFree(children);
      if (parent == root_ || !parent) return window;
      window = parent;
    }
  }

  bool NumLockOn() const {
    Window root, child;
    int rootX, rootY, x, y;
    unsigned mask = 0;
    XQueryPointer(display_, root_, &root, &child, &rootX, &rootY, &x, &y, &mask);
    return mask & numLockMask_;
  }
  void SetNumLock(bool on) {
    if (NumLockOn() != on) Tap(Keycode(XK_Num_Lock));
  }

  // A button's events reach the program only once the window manager lets them go, where a grab of its own
  // (on a window it has just focused, for a click that focuses) holds them back: the marker may overtake them.
  // A button let go over another program's window never comes.
  void AwaitButtons(unsigned button, int before, int events) {
    (void)QTest::qWaitFor([this, button, before, events] { return buttonEvents_[button] >= before + events; }, 1000);
  }
  int ButtonEvents(unsigned button) const { return buttonEvents_[button]; }

  // The server handles a client's requests in order, so the marker reaches the program after everything the
  // fake input made of it, but what the window manager holds back; once the program has seen it, it has taken
  // all of that.
  void AwaitTaken() {
    XEvent marker{};
    marker.xclient.type = ClientMessage;
    marker.xclient.format = 32;
    marker.xclient.window = Window(markerWindow_.winId());
    marker.xclient.message_type = markerType_;
    marker.xclient.data.l[0] = long(++sent_);
    XSendEvent(display_, marker.xclient.window, False, NoEventMask, &marker);
    XFlush(display_);
    if (!QTest::qWaitFor([this] { return seen_ == sent_; }, 5000)) qWarning("the program never took the X input");
    QCoreApplication::processEvents();
  }

 private:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
      const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
      // An XInput 2 device event: its button after the header, the event's type, the device and the time.
      const auto button = static_cast<const uint32_t*>(message)[4];
      if (generic->extension == inputOpcode_ &&
          (generic->event_type == XI_ButtonPress || generic->event_type == XI_ButtonRelease) && button < 8)
        ++buttonEvents_[button];
      return false;
    }
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->type != markerType_) return false;
    seen_ = client->data.data32[0];
    return true;
  }

  unsigned ModifierMaskOf(KeyCode keycode) const {
    XModifierKeymap* map = XGetModifierMapping(display_);
    unsigned mask = 0;
    for (int modifier = 0; modifier < 8; ++modifier)
      for (int i = 0; i < map->max_keypermod; ++i)
        if (map->modifiermap[modifier * map->max_keypermod + i] == keycode) mask = 1u << modifier;
    XFreeModifiermap(map);
    if (!mask) qFatal("NumLock is no modifier on this display");
    return mask;
  }

  Display* display_;
  Window root_ = 0;
  unsigned numLockMask_ = 0;
  Atom markerType_ = 0;
  int inputOpcode_ = 0;
  int buttonEvents_[8] = {};
  QWindow markerWindow_;
  uint32_t sent_ = 0, seen_ = 0;
};

// Made on first use and gone with the program's application, before the windows' platform goes.
Server& TheServer() {
  static Server* server = nullptr;
  if (!server) {
    server = new Server;
    qAddPostRoutine([] {
      delete server;
      server = nullptr;
    });
  }
  return *server;
}

KeySym KeysymOf(Qt::Key key, bool keypad) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? XK_KP_0 : XK_0) + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Up: return keypad ? XK_KP_Up : XK_Up;
    case Qt::Key_Down: return keypad ? XK_KP_Down : XK_Down;
    case Qt::Key_Left: return keypad ? XK_KP_Left : XK_Left;
    case Qt::Key_Right: return keypad ? XK_KP_Right : XK_Right;
    case Qt::Key_PageUp: return keypad ? XK_KP_Prior : XK_Prior;
    case Qt::Key_PageDown: return keypad ? XK_KP_Next : XK_Next;
    case Qt::Key_Home: return keypad ? XK_KP_Home : XK_Home;
    case Qt::Key_End: return keypad ? XK_KP_End : XK_End;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_F4: return XK_F4;
    case Qt::Key_F10: return XK_F10;
    case Qt::Key_Menu: return XK_Menu;
    case Qt::Key_Alt: return XK_Alt_L;
    default: qFatal("no keysym for Qt key %x", key);
  }
}

std::vector<unsigned> ModifierKeys(Qt::KeyboardModifiers modifiers) {
  const Server& server = TheServer();
  std::vector<unsigned> keys;
  if (modifiers & Qt::ShiftModifier) keys.push_back(server.Keycode(XK_Shift_L));
  if (modifiers & Qt::ControlModifier) keys.push_back(server.Keycode(XK_Control_L));
  if (modifiers & Qt::AltModifier) keys.push_back(server.Keycode(XK_Alt_L));
  return keys;
}

// Something done with the modifiers held down around it.
template <typename Done>
void Holding(Qt::KeyboardModifiers modifiers, Done done) {
  Server& server = TheServer();
  const std::vector<unsigned> held = ModifierKeys(modifiers);
  for (unsigned key : held) server.Key(key, true);
  done(server);
  for (auto key = held.rbegin(); key != held.rend(); ++key) server.Key(*key, false);
}

unsigned ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: qFatal("no X button for Qt button %x", int(button));
  }
}

}  // namespace

namespace xserver {

bool Present() { return QGuiApplication::platformName() == "xcb"; }

bool HasFocus(const QWidget* window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(TheServer().display(), &focus, &revert);
  return focus == Window(window->winId());
}

namespace {

// A property of a window, as many 32-bit items as it holds: each an atom, a window or a number.
std::vector<unsigned long> PropertyOf(Window window, const char* name, Atom type) {
  Display* display = TheServer().display();
  Atom actualType = 0;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* value = nullptr;
  std::vector<unsigned long> read;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &actualType, &format,
                         &items, &left, &value) == Success &&
      value && format == 32)
    read.assign(reinterpret_cast<unsigned long*>(value), reinterpret_cast<unsigned long*>(value) + items);
  if (value) XFree(value);
  return read;
}

}  // namespace

bool ShownActive(const QWidget* window) {
  return PropertyOf(TheServer().root(), "_NET_ACTIVE_WINDOW", XA_WINDOW) ==
         std::vector<unsigned long>{Window(window->winId())};
}

bool StaysAbove(const QWidget* window) {
  const std::vector<unsigned long> state = PropertyOf(Window(window->winId()), "_NET_WM_STATE", XA_ATOM);
  return std::count(state.begin(), state.end(), XInternAtom(TheServer().display(), "_NET_WM_STATE_ABOVE", False));
}

// The window manager reads the byte spread over the four bytes of a 32-bit number.
int Opacity(const QWidget* window) {
  const std::vector<unsigned long> opacity = PropertyOf(Window(window->winId()), "_NET_WM_WINDOW_OPACITY", XA_CARDINAL);
  return opacity.empty() ? 255 : int((opacity.front() & 0xffffffff) / 0x01010101);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Server& server = TheServer();
  const bool keypad = modifiers & Qt::KeypadModifier;
  const bool numLockWas = server.NumLockOn();
  if (keypad) server.SetNumLock((key >= Qt::Key_0 && key <= Qt::Key_9) || (modifiers & Qt::ShiftModifier));
  const unsigned keycode = server.Keycode(KeysymOf(key, keypad));
  Holding(key == Qt::Key_Alt ? Qt::NoModifier : modifiers, [keycode](Server& s) { s.Tap(keycode); });
  if (keypad) server.SetNumLock(numLockWas);
  server.AwaitTaken();
}

void Type(const QString& text) {
  Server& server = TheServer();
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) qFatal("no key on the keyboard types U+%04x", c.unicode());
    const Server::Stroke stroke = server.StrokeOf(c.unicode());
    Holding(stroke.second ? Qt::ShiftModifier : Qt::NoModifier, [&stroke](Server& s) { s.Tap(stroke.keycode); });
  }
  server.AwaitTaken();
}

bool MovePointerOnto(const QWidget* widget, QPoint at, bool anyway) {
  Server& server = TheServer();
  const QWidget* window = widget->window();
  const QPoint native = widget->mapTo(window, at) * window->devicePixelRatio();
  const auto id = Window(window->winId());
  const QPoint onScreen = server.OnScreen(id, native);
  if (server.WindowAt(onScreen) != id && !anyway) return false;
  server.MoveTo(onScreen);
  server.AwaitTaken();
  return true;
}

bool ClickOnCaption(const QWidget* window) {
  Server& server = TheServer();
  const auto id = Window(window->winId());
  const Window frame = server.FrameOf(id);
  Window root = 0;
  int frameX = 0, frameY = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  XGetGeometry(server.display(), frame, &root, &frameX, &frameY, &width, &height, &border, &depth);
  const QPoint client = server.OnScreen(id, {0, 0});
  if (frame == id || client.y() <= frameY) return false;
  // A third of the way along, clear of the caption's buttons at its end.
  const QPoint caption(client.x() + window->width() * window->devicePixelRatio() / 3, (frameY + client.y()) / 2);
  PaceClicks(caption, Qt::LeftButton);
  server.MoveTo(caption);
  server.Button(1, true);
  server.Button(1, false);
  server.AwaitTaken();
  return true;
}

void MovePointerTo(QPoint onScreen) {
  TheServer().MoveTo(onScreen);
  TheServer().AwaitTaken();
}

namespace {

// The button's event waits for the program to take it, where the window manager may hold it back a while.
void PressOrRelease(Qt::MouseButton button, bool down) {
  Server& server = TheServer();
  const int before = server.ButtonEvents(ButtonOf(button));
  server.Button(ButtonOf(button), down);
  server.AwaitTaken();
  server.AwaitButtons(ButtonOf(button), before, 1);
}

}  // namespace

void PressButton(Qt::MouseButton button) { PressOrRelease(button, true); }
void ReleaseButton(Qt::MouseButton button) { PressOrRelease(button, false); }

// The modifiers come up only once the program has the notch, which may come after them otherwise.
void TurnWheel(bool up, Qt::KeyboardModifiers held) {
  const unsigned button = up ? 4 : 5;
  Holding(held, [button](Server& s) {
    const int before = s.ButtonEvents(button);
    s.Button(button, true);
    s.Button(button, false);
    s.AwaitTaken();
    s.AwaitButtons(button, before, 2);
  });
  TheServer().AwaitTaken();
}

}  // namespace xserver
