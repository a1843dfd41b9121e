#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The app as a screen reader sees it: its accessibility tree read over AT-SPI while the app runs
on the X display in $DISPLAY, with controls found by role and name and pressed through their
accessible actions. Usage: accessibility_tree_test.py APP_BINARY"""
import os
import subprocess
import sys
import time

import pyatspi

APP_NAME = "Wheelwright"
START = ("push button", "Start: choose a wheel")
GENERATE = ("push button", "Generate tickets")
RESULTS_BUTTONS = [("push button", name)
                   for name in ("Previous page", "Back to the options", "Next page")]
BACK_TO_OPTIONS = RESULTS_BUTTONS[1]
ADVERT = ("dialog", "Advert")
CLOSE_ADVERT = ("push button", "Close the advert")
EXIT_BAR = ("progress bar", "Time left before the app closes itself")
EXPLANATION = ("label", "The app closes when this bar runs out in the background")
COUNTDOWN_SECONDS = 900


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class App:
    def __init__(self, binary):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software")
        # The interstitial loads at once, so it is surely up when the results appear.
        self.process = subprocess.Popen([binary, "--adverts=0"], env=environment)
        self.root = wait_for("the app on the accessibility bus", self._find_root)
        self.window = wait_for("its window", lambda: self._first(("frame", APP_NAME)))

    def _find_root(self):
        check(self.process.poll() is None, "the app ended early")
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in desktop if a is not None and a.name == APP_NAME), None)

    def _first(self, control):
        role, name = control
        return pyatspi.findDescendant(
            self.root, lambda a: a is not None and a.getRoleName() == role and a.name == name)

    def control(self, control):
        return wait_for(f"{control[0]} '{control[1]}'", lambda: self._first(control))

    def shown(self, control, seconds=10.0):
        return wait_for(f"{control[0]} '{control[1]}' showing",
                        lambda: (lambda a: a if a and showing(a) else None)(self._first(control)),
                        seconds)

    def is_showing(self, control):
        found = self._first(control)
        return found is not None and showing(found)

    def press(self, control):
        actions = self.control(control).queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        check("Press" in names, f"'{control[1]}' has no press action ({names})")
        actions.doAction(names.index("Press"))
        time.sleep(0.8)

    def inside_window(self, accessible):
        wx, wy, ww, wh = extents(self.window)
        x, y, w, h = extents(accessible)
        return wx <= x and wy <= y and x + w <= wx + ww and y + h <= wy + wh

    def x_window(self):
        return subprocess.check_output(
            ["xdotool", "search", "--sync", "--pid", str(self.process.pid), "--name",
             f"^{APP_NAME}$"], text=True, timeout=10).split()[0]

    def end(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def leave_and_come_back(app, away_seconds):
    """Focuses another window and then the app's again: the app leaves the front and returns."""
    own = app.x_window()
    subprocess.run(["xdotool", "windowfocus", own], check=True)
    time.sleep(0.5)
    other = subprocess.Popen(["xlogo", "-geometry", "40x40+300+580"])
    try:
        other_window = subprocess.check_output(
            ["xdotool", "search", "--sync", "--name", "^xlogo$"], text=True, timeout=10).split()[0]
        subprocess.run(["xdotool", "windowfocus", other_window], check=True)
        time.sleep(away_seconds)
        bar = app.shown(EXIT_BAR, 5)
        counting = bar.queryValue().currentValue
        subprocess.run(["xdotool", "windowfocus", own], check=True)
        time.sleep(0.5)
        return counting
    finally:
        other.terminate()
        other.wait()


def the_exit_bar_tells_the_seconds_left_and_explains_itself(app):
    check(not app.is_showing(EXIT_BAR), "the exit bar is reported before any countdown")
    counting = leave_and_come_back(app, 2.5)
    # 2.5 s away, and slack for a busy machine: the count started full and is running.
    check(COUNTDOWN_SECONDS - 30 <= counting < COUNTDOWN_SECONDS,
          f"in the background the bar reports {counting} s left, not about 897")
    bar = app.shown(EXIT_BAR)
    value = bar.queryValue()
    check(value.maximumValue == COUNTDOWN_SECONDS and value.minimumValue == 0,
          f"the bar's range is {value.minimumValue}..{value.maximumValue}")
    stopped = value.currentValue
    check(stopped <= counting, "the bar did not stop where the countdown stood")
    time.sleep(1.2)
    check(bar.queryValue().currentValue == stopped, "the bar kept running in the front")
    check(bar.description == EXPLANATION[1], f"the bar's description is '{bar.description}'")
    check(app.inside_window(bar), f"the bar lies outside the window: {extents(bar)}")
    line = app.shown(EXPLANATION, 3)
    check(app.inside_window(line), f"the explanation lies outside the window: {extents(line)}")


def the_advert_is_modal_for_the_tree(app):
    app.press(GENERATE)
    app.shown(ADVERT)
    for button in RESULTS_BUTTONS:
        app.control(button)
        check(not app.is_showing(button), f"'{button[1]}' is showing under the advert")
    app.press(BACK_TO_OPTIONS)
    check(app.is_showing(ADVERT), "an accessible press under the advert closed it")
    check(not app.is_showing(GENERATE), "an accessible press under the advert left the results")
    app.press(CLOSE_ADVERT)
    wait_for("the advert to close", lambda: not app.is_showing(ADVERT))
    for button in RESULTS_BUTTONS:
        app.shown(button, 3)


def every_ticket_line_lies_in_the_window(app):
    lines = pyatspi.findAllDescendants(
        app.root, lambda a: a is not None and a.getRoleName() == "label" and showing(a))
    empty = [line for line in lines if line.name == ""]
    # The smallest wheel has one ticket: the other four lines of the page are empty.
    check(len(empty) == 4, f"{len(empty)} empty ticket lines, not 4")
    for line in lines:
        check(app.inside_window(line), f"'{line.name}' lies outside the window: {extents(line)}")


def the_results_screen_explains_the_bar_too(app):
    # The bar has not shown on the results screen before; the line goes after 8 s, so this
    # follows the advert's close at once.
    app.shown(EXPLANATION, 3)


def the_options_screen_does_not_explain_it_again(app):
    app.press(BACK_TO_OPTIONS)
    app.shown(GENERATE)
    check(not app.is_showing(EXPLANATION), "the explanation came again on the options screen")


def run_steps(app, steps, subject, describe=lambda subject: ""):
    """Runs each step on subject in turn, up to the first that fails; the app ends in any case.
    Returns the exit status."""
    try:
        for step in steps:
            try:
                step(subject)
                print(f"PASS {step.__name__}", flush=True)
            except Failure as failure:
                print(f"FAIL {step.__name__}: {failure}{describe(subject)}", flush=True)
                return 1
    finally:
        app.end()
    return 0


def main():
    app = App(sys.argv[1])
    try:
        app.shown(START, 15)
        app.press(START)
        app.shown(GENERATE)
    except BaseException:
        app.end()
        raise
    return run_steps(app, (the_exit_bar_tells_the_seconds_left_and_explains_itself,
                           the_advert_is_modal_for_the_tree,
                           the_results_screen_explains_the_bar_too,
                           every_ticket_line_lies_in_the_window,
                           the_options_screen_does_not_explain_it_again), app)


if __name__ == "__main__":
    sys.exit(main())
