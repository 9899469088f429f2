# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running Tervane as a screen reader does, over the real AT-SPI bus: types a humidity through
the field's editable text, presses Calculate, opens Settings from the menu and toggles an option."""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Debian 12's AT-SPI names actions only through get_action_name, which it marks as deprecated.
warnings.simplefilter("ignore", DeprecationWarning)

# Roles by their number, and each interface's calls through the interface itself: Debian 13's AT-SPI renamed
# roles ("push button" is "button") and gave the accessible object calls of its own that hide the
# interfaces' (get_text).
Role = Atspi.Role

# What a screen reader says of the first result: what it is, its value and its unit.
RESULT = "First humidity at the second temperature"


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"screen reader: {what} did not appear")


def tervane_on(desktop):
    """The running Tervane's application on the accessibility bus, or None."""
    return next((a for a in children(desktop) if a and a.get_name() == "Tervane"), None)


def running_tervane():
    desktop = Atspi.get_desktop(0)
    return wait_for("Tervane", lambda: tervane_on(desktop))


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name=None, description=None):
    for node in descendants(root):
        if node.get_role() == role and name in (None, node.get_name()) and (
            description is None or node.get_description() == description
        ):
            return node
    return None


def act(node, action):
    names = action_names(node)
    if action not in names:
        sys.exit(f"screen reader: {node.get_name()!r} offers {names}, not {action}")
    Atspi.Action.do_action(node, names.index(action))


def action_names(node):
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"screen reader: {what} is {actual!r}, expected {wanted!r}")


def main():
    app = running_tervane()
    humidity = wait_for("the first humidity", lambda: find(app, Role.TEXT, "First humidity"))
    Atspi.EditableText.set_text_contents(humidity, "50")
    act(find(app, Role.PUSH_BUTTON, "Calculate"), "Press")
    result = find(app, Role.LABEL, description="First humidity at the second temperature")
    wait_for("the result 39", lambda: result.get_name() == f"{RESULT}: 39 %" or None)

    act(find(app, Role.MENU_ITEM, "Settings"), "Press")
    celsius = wait_for("the Celsius option", lambda: find(app, Role.RADIO_BUTTON, "Celsius"))
    act(celsius, "Toggle")
    temperature = find(app, Role.TEXT, "First temperature")
    wait_for("the temperature in Celsius", lambda: text_of(temperature) == "18" or None)
    expect("the second temperature", text_of(find(app, Role.TEXT, "Second temperature")), "22")
    expect("the unit", find(app, Role.LABEL, description="Unit of the first temperature").get_name(), "\u00b0C")
    expect("the Celsius option", celsius.get_state_set().contains(Atspi.StateType.CHECKED), True)

    act(find(app, Role.MENU_ITEM, "About"), "Press")
    link = wait_for("the credit line", lambda: find(app, Role.LINK))
    expect("the credit line's actions", action_names(link), ["Press"])
    print("screen reader: typed, calculated, chose Celsius and found the link through AT-SPI")


if __name__ == "__main__":
    main()
