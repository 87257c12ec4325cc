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
INTRO = "κύματα από πηγή που βρίσκεται βαθιά κάτω από το έδαφος"
PICTURE = "Εικόνα των μετώπων κύματος και της ακτίνας"
COEFFICIENT = "Συντελεστής μεταβολής ταχύτητας"
EXACT_BOX = "ακριβή μέτωπα κύματος"


def check(condition, message):
    if not condition:
        problems.append(message)
        print("FAIL:", message, file=sys.stderr)


def wait_until(seconds, state):
    """The first true answer of state(), asked every 50 ms, or None once
    seconds have passed. The 50 ms is how often the state is looked at, not
    something waited for."""
    end = time.monotonic() + seconds
    while True:
        answer = state()
        if answer:
            return answer
        if time.monotonic() >= end:
            return None
        time.sleep(0.05)


def listen_until(seconds, state):
    """Delivers the bus's events to the listeners until state() is true;
    False once seconds have passed without it."""
    loop = GLib.MainLoop()
    end = time.monotonic() + seconds

    def look():
        if state() or time.monotonic() >= end:
            loop.quit()
            return False
        return True

    GLib.timeout_add(50, look)
    loop.run()
    return bool(state())


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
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


def wait_for_frame(app, title, seconds=30):
    return wait_until(seconds, lambda: frame(app, title))


def named(window, name):
    return next((node for node, _ in walk(window) if node.name == name), None)


def focused(node):
    return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def window_has_keys(title):
    """The display sends the keys to the window of that title: it has the
    keys, or, before the program first takes them (focus "PointerRoot",
    window 1), it lies under the pointer."""
    windows = xdotool("search", "--onlyvisible", "--name", f"^{title}$")
    focus = xdotool("getwindowfocus", "-f")
    if focus and focus[0] in windows:
        return True
    pointer = [field[len("WINDOW="):] for field in xdotool("getmouselocation", "--shell")
               if field.startswith("WINDOW=")]
    return focus == ["1"] and bool(pointer) and pointer[0] in windows


def greek(text):
    return any("\u0370" <= c <= "\u03ff" for c in text)


def interactive(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_FOCUSABLE)


def main():
    pid = int(sys.argv[1])
    # Listening from the start: the program learns of it as it joins the
    # bus, long before the keys below.
    heard = []
    focus_moves = []
    counting = [False]

    def on_change(event):
        if counting[0] and event.source is not None and event.source.name == PICTURE:
            heard.append(event.source.description)

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            focus_moves.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    app = wait_until(20, lambda: application(pid))
    if app is None:
        print("FAIL: the program never appeared on the accessibility bus", file=sys.stderr)
        return 1

    intro = wait_for_frame(app, INTRO)
    check(intro is not None, "no intro window with its Greek title")
    if intro is None:
        return 1
    # Open the simulation as a keyboard user would, once the intro's button
    # has the keys.
    if not wait_until(30, lambda: window_has_keys(INTRO)):
        print("FAIL: the intro window never got the keys", file=sys.stderr)
        return 1
    subprocess.run(["xdotool", "key", "Return"], check=True)
    simulation = wait_for_frame(app, "διάθλαση σε δείκτη διάθλασης που μεταβάλλεται βαθμιαία")
    check(simulation is not None, "no simulation window with its Greek title")
    if simulation is None:
        return 1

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

    picture = named(simulation, PICTURE)
    check(picture is not None, "no picture in the tree")
    if picture is None:
        return 1
    before = picture.description
    check("συντελεστής ταχύτητας 0,25" in before, f"the picture's description is {before!r}")
    check("συναντά το έδαφος στο x = " in before, f"the picture's description gives no ground point: {before!r}")

    # A change of coefficient by keyboard: the description changes and a
    # screen reader is told so. The picture has the keys first.
    if not wait_until(30, lambda: focused(picture)):
        print("FAIL: the picture never got the keys", file=sys.stderr)
        return 1
    # From the picture: the angle button, the scale, END, the coefficient.
    subprocess.run(["xdotool", "key", "--delay", "150", "Tab", "Tab", "Tab", "Tab"], check=True)
    if not listen_until(30, lambda: COEFFICIENT in focus_moves):
        print(f"FAIL: Tab never reached the coefficient; the focus went to {focus_moves}", file=sys.stderr)
        return 1
    # The program tells its changes in order: what the Up key changed comes
    # before the focus leaving for the tick box, so that everything told
    # about the picture in between was told for the Up key.
    counting[0] = True
    subprocess.run(["xdotool", "key", "--delay", "150", "Up", "Tab"], check=True)
    if not listen_until(30, lambda: focus_moves[-1] == EXACT_BOX):
        print(f"FAIL: Tab after Up never reached the tick box; the focus went to {focus_moves}", file=sys.stderr)
        return 1
    counting[0] = False
    pyatspi.Registry.deregisterEventListener(on_change, "object:property-change:accessible-description")
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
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
