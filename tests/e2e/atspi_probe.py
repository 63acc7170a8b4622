#!/usr/bin/python3
"""Reads the running demo program through AT-SPI, as a screen reader does, and drives it through
the accessible actions: checks the controls' roles, names and descriptions, opens the About box
with the status bar's press action, checks its links, and leaves with "OK" and "Beenden".
Exits 0 when everything is as expected."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAILED:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(find, what, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"no {what} through AT-SPI")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Project1":
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def control(root, role, name):
    return next((n for n in descendants(root) if n.getRoleName() == role and n.name == name), None)


def window(app, title):
    """The shown window with that title (a hidden one stays in the tree)."""
    return next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                 if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING)), None)


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names and "press" not in names:
        fail(f"'{node.name}' has no press action: {names}")
    actions.doAction(names.index("Press") if "Press" in names else names.index("press"))


def expect(root, role, name, description):
    node = wait_for(lambda: control(root, role, name), f"{role} '{name}'")
    if node.description != description:
        fail(f"{role} '{name}' describes itself as '{node.description}', expected '{description}'")
    return node


def main():
    author, maker, maker_web, copyright_line = sys.argv[1:5]
    app = wait_for(application, "application Project1")
    main_window = wait_for(lambda: window(app, "TMonvera Demo-Projekt"), "main window")
    expect(main_window, "text", "Eingabe", "Geben Sie hier Ihre Eingabewährung ein")
    expect(main_window, "text", "Ausgabe", "0")
    expect(main_window, "push button", "Beenden", "Programm verlassen")
    status_bar = expect(main_window, "status bar", copyright_line, "Klick mich")

    press(status_bar)
    about = wait_for(lambda: window(app, "Informationen über dieses Programm"), "About box")
    expect(about, "link", author, "E-Mail schreiben")
    expect(about, "link", maker, f"URL {maker_web} besuchen")
    press(expect(about, "push button", "OK", "Fenster schließen"))
    wait_for(lambda: None if window(app, "Informationen über dieses Programm") else True, "closed About box")

    try:
        press(control(main_window, "push button", "Beenden"))
    except GLib.GError:
        pass  # the program may end before it answers; its exit code tells
    print("The program read and driven through AT-SPI as expected")


if __name__ == "__main__":
    main()
