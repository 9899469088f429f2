# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks through every window and command of the running Tervane with the keyboard alone: key events only
(through the X server, as a keyboard makes them), no pointer but resting in a corner, and no action of the
accessibility bridge, which only watches, as a screen reader does, where the focus is and what the windows show."""
import functools
import subprocess
import sys
import time

from gi.repository import GLib

from screen_reader import (RESULT, Atspi, Role, children, descendants, expect, find, running_tervane, tervane_on,
                           text_of, wait_for)

# The menu bar as a screen reader's user hears it from Alt on: its entries from left to right, and View's
# commands from the top.
MENU_BAR = ["View", "DewPoint", "About"]
VIEW_MENU = ["Always On Top", "Density", "Settings"]


def keys(*names):
    await_keyboard()
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    time.sleep(0.3)


def type_text(text):
    await_keyboard()
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.3)


def x_output(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout.strip()


def keyboard_window():
    """The X window that has the keyboard."""
    return x_output("xdotool", "getwindowfocus")


@functools.cache
def tervane():
    """The running Tervane, looked up once: the program the walk follows stays the same."""
    return running_tervane()


def active_frame(app):
    return next((w for w in children(app) if w and w.get_state_set().contains(Atspi.StateType.ACTIVE)), None)


def await_keyboard():
    """A user types once a window is drawn active: until the window manager hands the window the program holds
    active the keyboard, keys go elsewhere, or its activation comes between a key's press and release."""
    def keyboard_at_active():
        frame = active_frame(tervane())
        if frame is None:
            return None
        shown = x_output("xdotool", "search", "--onlyvisible", "--name", f"^{frame.get_name()}$").split()
        return keyboard_window() in shown or None

    wait_for("the keyboard at the window the program holds active", keyboard_at_active)


def window(app, title):
    return next((w for w in children(app) if w and w.get_name() == title and showing(w)), None)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(app):
    for node in descendants(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED) and node.get_role() != Role.FRAME:
            return node
    return None


def focus_is(app, role, name):
    node = wait_for(f"the focus on the {role.value_nick} {name!r}",
                    lambda: (lambda n: n if n and n.get_role() == role and n.get_name() == name else None)(
                        focused(app)))
    return node


def heard_focus(action, seconds=1.0, enough=lambda heard: False):
    """The controls the bus tells a screen reader gain the focus while the action runs, in order, for the
    seconds given or until enough is heard: a screen reader announces each, the last one longest."""
    heard = []

    def on_focus(event):
        if event.detail1:
            heard.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    action()
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline and not enough(heard):
        if not context.iteration(False):
            time.sleep(0.02)
    while context.pending():
        context.iteration(False)
    listener.deregister("object:state-changed:focused")
    return heard


def press_heard(key, wanted):
    """A key whose effect a screen reader announces: what is heard last must be what was wanted."""
    heard = heard_focus(lambda: keys(key), seconds=5, enough=lambda heard: heard[-1:] == [wanted])
    expect(f"the last of what a screen reader hears on {key}", heard[-1:], [wanted])


def value_of(node):
    return Atspi.Value.get_current_value(node)


def x_state(title):
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()[0]
    return subprocess.run(["xprop", "-id", window_id, "_NET_WM_STATE"], capture_output=True, text=True).stdout


def tab_to(app, name, most=12):
    """Tab until the control named has the focus; fails naming it when a round of the window misses it."""
    for _ in range(most):
        node = focused(app)
        if node is not None and node.get_name() == name:
            return node
        keys("Tab")
    sys.exit(f"keyboard walk: {most} presses of Tab never reached {name!r}; the focus is on "
             f"{(focused(app) or Atspi.Accessible()).get_name()!r}")


def popup_window():
    """The program's popup on the X server, as (x, y, width, height): its window that no window manager frames.
    A popup is no child of the application in the accessibility tree; the X server shows it."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tervane"],
                         capture_output=True, text=True).stdout.split()
    for window_id in ids:
        info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True).stdout
        if "Override Redirect State: yes" in info:
            field = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
            return tuple(int(field[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                     "Height"))
    return None


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def expect_at(popup, field, what):
    """The popup overlaps the field, and the pointer, resting in the screen's corner, is not inside it."""
    mx, my, mw, mh = popup
    fx, fy, fw, fh = extents(field)
    overlaps = mx < fx + fw and fx < mx + mw and my < fy + fh and fy < my + mh
    if not overlaps or (mx <= 0 < mx + mw and my <= 0 < my + mh):
        sys.exit(f"keyboard walk: {what} opens at {mx},{my} {mw}x{mh}, not at the field at {fx},{fy} {fw}x{fh}")


def menu(entry, command=None):
    """Alt takes the menu bar to its first entry; each Right is heard as the next entry, each Down as the next
    command of the menu it opens, and Return chooses: a key lost or repeated fails at its step."""
    press_heard("alt", MENU_BAR[0])
    for name in MENU_BAR[1:MENU_BAR.index(entry) + 1]:
        press_heard("Right", name)
    for name in VIEW_MENU[:VIEW_MENU.index(command) + 1] if command else []:
        press_heard("Down", name)
    keys("Return")


def situation():
    """Where the keys go, the window the program holds active and the control with the focus, for a failure."""
    app = tervane_on(Atspi.get_desktop(0))
    if app is None:
        return "Tervane is not on the accessibility bus"
    frame, focus = active_frame(app), focused(app)
    keys_go_to = x_output("xdotool", "getwindowname", keyboard_window())
    return (f"the keys go to {keys_go_to!r}, the active window is {frame and frame.get_name()!r}, the focus is "
            f"on {focus and focus.get_role_name()!r} {focus and focus.get_name()!r}")


def main():
    # The pointer rests in a corner, away from every control, so that a menu opened at it shows.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    app = tervane()
    wait_for("the main window", lambda: window(app, "Tervane"))
    focus_is(app, Role.TEXT, "First temperature")

    # Type a humidity, and Calculate by Enter.
    keys("Tab", "Tab")
    humidity = focus_is(app, Role.TEXT, "First humidity")
    keys("ctrl+a")
    type_text("50")
    expect("the first humidity", text_of(humidity), "50")
    keys("Tab", "Tab")
    focus_is(app, Role.PUSH_BUTTON, "Calculate")
    keys("Return")
    result = find(app, Role.LABEL, description="First humidity at the second temperature")
    wait_for("the result 39 after Enter on Calculate", lambda: result.get_name() == f"{RESULT}: 39 %" or None)

    # DewPoint, on the menu bar.
    menu("DewPoint")
    second = find(app, Role.TEXT, "Second temperature")
    wait_for("the dew point in the second temperature", lambda: text_of(second) != "71.6" or None)
    wait_for("the result 100", lambda: result.get_name() == f"{RESULT}: 100 %" or None)

    # Always On Top, off and on again.
    top = find(app, Role.MENU_ITEM, "Always On Top")
    for wanted in (False, True):
        menu("View", "Always On Top")
        wait_for(f"Always On Top {'checked' if wanted else 'cleared'}",
                 lambda: top.get_state_set().contains(Atspi.StateType.CHECKED) == wanted or None)
        wait_for("the top-most band to follow", lambda: ("_NET_WM_STATE_ABOVE" in x_state("Tervane")) == wanted or None)

    # Density: its slider has the focus; Left moves it; Alt+F4 closes it.
    menu("View", "Density")
    wait_for("the Density window", lambda: window(app, "Transparency"))
    slider = wait_for("the focus on the Density slider",
                      lambda: (lambda n: n if n and n.get_role() == Role.SLIDER else None)(focused(app)))
    keys(*["Left"] * 10)
    expect("the Density slider", value_of(slider), 90.0)
    keys("alt+F4")
    wait_for("the Density window to close", lambda: not window(app, "Transparency") or None)

    # Settings: the focus on OK; Tab into the scales, at the chosen one; Up to Celsius, the topmost; OK by
    # Enter.
    menu("View", "Settings")
    wait_for("the Settings window", lambda: window(app, "Settings"))
    focus_is(app, Role.PUSH_BUTTON, "OK")
    heard = heard_focus(lambda: keys("Tab"))
    focus_is(app, Role.RADIO_BUTTON, "Fahrenheit")
    expect("what a screen reader hears on Tab from OK", heard, ["Fahrenheit"])
    for _ in range(3):
        if focused(app).get_name() == "Celsius":
            break
        keys("Up")
    focus_is(app, Role.RADIO_BUTTON, "Celsius")
    first = find(app, Role.TEXT, "First temperature")
    wait_for("the temperatures in Celsius", lambda: text_of(first) == "18" or None)
    keys("shift+Tab")
    focus_is(app, Role.PUSH_BUTTON, "OK")
    keys("Return")
    wait_for("the Settings window to close", lambda: not window(app, "Settings") or None)

    # Temperature and Relative Humidity from every field: F4, Alt+Down, and the first entry of the field's
    # context menu, opened by Shift+F10 and by the Menu key at the field, not at the pointer; the field's
    # slider moved by a key, Alt+F4.
    openings = [("First temperature", "Temperature", ["F4"]), ("Second humidity", "Relative Humidity", ["alt+Down"])]
    for field, title in (("First temperature", "Temperature"), ("Second temperature", "Temperature"),
                         ("First humidity", "Relative Humidity"), ("Second humidity", "Relative Humidity")):
        openings += [(field, title, ["shift+F10", "Down", "Return"]), (field, title, ["Menu", "Down", "Return"])]
    for field, title, opener in openings:
        tab_to(app, field)
        box = find(app, Role.TEXT, field)
        before = text_of(box)
        if len(opener) > 1:
            keys(opener[0])
            popup = wait_for(f"the context menu of {field} by {opener[0]}", popup_window)
            expect_at(popup, box, f"the context menu of {field} by {opener[0]}")
            keys(*opener[1:])
        else:
            keys(*opener)
        wait_for(f"the {title} window", lambda: window(app, title))
        wait_for(f"the focus on a slider of the {title} window",
                 lambda: (focused(app) or Atspi.Accessible()).get_role() == Role.SLIDER or None)
        keys("Up")
        wait_for(f"{field} to follow its slider", lambda: text_of(box) != before or None)
        keys("alt+F4")
        wait_for(f"the {title} window to close", lambda: not window(app, title) or None)
        focus_is(app, Role.TEXT, field)

    # About: open from the menu bar, close with Esc.
    menu("About")
    wait_for("the About box", lambda: window(app, "About Tervane"))
    focus_is(app, Role.PUSH_BUTTON, "OK")
    keys("Escape")
    wait_for("the About box to close", lambda: not window(app, "About Tervane") or None)
    print("keyboard walk: typed, calculated by Enter, DewPoint, Always On Top, Density, Settings, Temperature, "
          "Relative Humidity and About, with keys alone")


if __name__ == "__main__":
    try:
        main()
    except SystemExit as failure:
        sys.exit(f"{failure.code}; {situation()}" if failure.code else failure.code)
