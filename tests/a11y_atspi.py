#!/usr/bin/python3
"""Reads the program's windows over AT-SPI as a screen reader would: every
control named in Greek, the picture described, and a change of coefficient
announced as a new description."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

problems = []


def check(condition, message):
    if not condition:
        problems.append(message)
        print("FAIL:", message, file=sys.stderr)


def find_application(pid, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.3)
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def frame(app, title):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == title:
            return window
    return None


def wait_for_frame(app, title, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        window = frame(app, title)
        if window is not None:
            return window
        time.sleep(0.3)
    return None


def greek(text):
    return any("\u0370" <= c <= "\u03ff" for c in text)


def interactive(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_FOCUSABLE)


def main():
    pid = int(sys.argv[1])
    app = find_application(pid)
    if app is None:
        print("FAIL: the program never appeared on the accessibility bus", file=sys.stderr)
        return 1

    intro = wait_for_frame(app, "κύματα από πηγή που βρίσκεται βαθιά κάτω από το έδαφος")
    check(intro is not None, "no intro window with its Greek title")
    # Open the simulation as a keyboard user would.
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    simulation = wait_for_frame(app, "διάθλαση σε δείκτη διάθλασης που μεταβάλλεται βαθμιαία")
    check(simulation is not None, "no simulation window with its Greek title")
    if intro is None or simulation is None:
        return 1
    time.sleep(1)

    seen = []
    for window in (intro, simulation):
        for node, depth in walk(window):
            role = node.getRoleName()
            seen.append((role, node.name))
            print("  " * depth + f"{role}: {node.name!r} — {node.description!r}")
            if interactive(node):
                check(bool(node.name), f"a focusable {role} has no name")
                check(bool(node.description), f"the focusable {role} {node.name!r} has no description")
                check(greek(node.name), f"the focusable {role} {node.name!r} is not named in Greek")
    names = {name for _, name in seen}
    for wanted in ("ΤΕΛΟΣ", "ΔΩΣΤΕ ΝΕΑ ΤΙΜΗ ΓΙΑ ΤΗ ΓΩΝΙΑ", "Συντελεστής μεταβολής ταχύτητας", "Κλίμακα",
                   "ακριβή μέτωπα κύματος", "Εικόνα των μετώπων κύματος και της ακτίνας",
                   "συντελεστής μεταβολής ταχύτητας=0,25", "Για να δείτε την απάντηση πατήστε το κουμπί"):
        check(wanted in names, f"nothing named {wanted!r}")

    picture = next((node for node, _ in walk(simulation)
                    if node.name == "Εικόνα των μετώπων κύματος και της ακτίνας"), None)
    check(picture is not None, "no picture in the tree")
    if picture is None:
        return 1
    before = picture.description
    check("συντελεστής ταχύτητας 0,25" in before, f"the picture's description is {before!r}")
    check("συναντά το έδαφος στο x = " in before, f"the picture's description gives no ground point: {before!r}")

    # A change of coefficient by keyboard: the description changes and a
    # screen reader is told so.
    heard = []

    def on_change(event):
        if event.source is not None and event.source.name == picture.name:
            heard.append(event.source.description)

    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")
    # From the picture: the angle button, the scale, END, the coefficient.
    subprocess.run(["xdotool", "key", "--delay", "150", "Tab", "Tab", "Tab", "Tab", "Up"], check=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(3000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_change, "object:property-change:accessible-description")
    after = picture.description
    print("description before:", before)
    print("description after: ", after)
    print("announced:", heard)
    check("συντελεστής ταχύτητας 0,24" in after, f"the description did not follow the coefficient: {after!r}")
    check(len(heard) == 1, f"the new description was announced {len(heard)} times, not once")
    check(bool(heard) and heard[-1] == after, "the announcement did not carry the new description")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
