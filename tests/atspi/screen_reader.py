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


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"screen reader: {what} did not appear")


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name=None, description=None):
    for node in descendants(root):
        if node.get_role_name() == role and name in (None, node.get_name()) and (
            description is None or node.get_description() == description
        ):
            return node
    return None


def act(node, action):
    names = [node.get_action_name(i) for i in range(node.get_n_actions())]
    if action not in names:
        sys.exit(f"screen reader: {node.get_name()!r} offers {names}, not {action}")
    node.do_action(names.index(action))


def text_of(node):
    return node.get_text(0, node.get_character_count())


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"screen reader: {what} is {actual!r}, expected {wanted!r}")


def main():
    desktop = Atspi.get_desktop(0)
    app = wait_for("Tervane", lambda: next((a for a in children(desktop) if a and a.get_name() == "Tervane"), None))
    humidity = wait_for("the first humidity", lambda: find(app, "text", "First humidity"))
    humidity.set_text_contents("50")
    act(find(app, "push button", "Calculate"), "Press")
    result = find(app, "label", description="First humidity at the second temperature")
    wait_for("the result 39", lambda: result.get_name() == "39" or None)

    act(find(app, "menu item", "Settings"), "Press")
    celsius = wait_for("the Celsius option", lambda: find(app, "radio button", "Celsius"))
    act(celsius, "Toggle")
    temperature = find(app, "text", "First temperature")
    wait_for("the temperature in Celsius", lambda: text_of(temperature) == "18" or None)
    expect("the second temperature", text_of(find(app, "text", "Second temperature")), "22")
    expect("the unit", find(app, "label", description="Unit of the first temperature").get_name(), "\u00b0C")
    expect("the Celsius option", celsius.get_state_set().contains(Atspi.StateType.CHECKED), True)

    act(find(app, "menu item", "About"), "Press")
    link = wait_for("the credit line", lambda: find(app, "link"))
    expect("the credit line's actions", [link.get_action_name(i) for i in range(link.get_n_actions())], ["Press"])
    print("screen reader: typed, calculated, chose Celsius and found the link through AT-SPI")


if __name__ == "__main__":
    main()
