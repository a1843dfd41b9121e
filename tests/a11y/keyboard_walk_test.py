#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real program walked by keys alone: keys sent to its window with xdotool, and the screen
and the focus read back over AT-SPI as a screen reader would. Usage: keyboard_walk_test.py APP"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_tree_test import (ADVERT, CLOSE_ADVERT, GENERATE, START, App,  # noqa: E402
                                     check, run_steps, showing, wait_for)

TITLE_ORDER = [START[1]]
OPTIONS_ORDER = ["Lower guarantee", "Higher guarantee", "Fewer numbers", "More numbers",
                 GENERATE[1]]
RESULTS_ORDER = ["Previous page", "Back to the options", "Next page", "Share all tickets"]


class Keys:
    def __init__(self, app):
        self.app = app
        subprocess.run(["xdotool", "windowfocus", "--sync", app.x_window()], check=True)

    def send(self, *words):
        subprocess.run(["xdotool", *words], check=True)

    def press(self, name):
        self.send("key", name)

    def focused(self):
        found = pyatspi.findDescendant(
            self.app.root, lambda a: a is not None and showing(a)
            and a.getState().contains(pyatspi.STATE_FOCUSED) and a.getRoleName() == "push button")
        return found.name if found else None

    def focus_becomes(self, name):
        wait_for(f"the focus on '{name}'", lambda: self.focused() == name, 5)
        button = self.app.control(("push button", name))
        check(button.getState().contains(pyatspi.STATE_FOCUSABLE), f"'{name}' is not focusable")

    def label_shows(self, text):
        return pyatspi.findDescendant(
            self.app.root, lambda a: a is not None and a.getRoleName() == "label"
            and a.name == text and showing(a)) is not None

    def label_becomes(self, text):
        wait_for(f"the label '{text}'", lambda: self.label_shows(text), 5)

    def walk(self, order):
        """Tab twice round, then Shift+Tab back to the first."""
        for _ in range(2):
            for name in order:
                self.press("Tab")
                self.focus_becomes(name)
        for name in reversed(order[:-1]):
            self.press("shift+Tab")
            self.focus_becomes(name)


def tab_walks_the_title_and_return_starts(keys):
    keys.walk(TITLE_ORDER)
    keys.press("Return")
    keys.app.shown(GENERATE)


def tab_walks_the_options_and_space_steps_on_the_way_down(keys):
    keys.walk(OPTIONS_ORDER)
    for _ in range(3):
        keys.press("Tab")
    keys.focus_becomes("More numbers")
    keys.send("keydown", "space")
    try:
        keys.label_becomes("Numbers in the pool 8")
    finally:
        keys.send("keyup", "space")
    for _ in range(8):
        keys.press("space")
    keys.label_becomes("Numbers in the pool 16")
    keys.press("shift+Tab")
    keys.press("shift+Tab")
    keys.focus_becomes("Higher guarantee")
    keys.press("Return")
    keys.label_becomes("Guaranteed match, when all five drawn are in the pool 3/5")


def the_advert_takes_the_focus_and_return_closes_it(keys):
    for _ in range(3):
        keys.press("Tab")
    keys.focus_becomes(GENERATE[1])
    keys.press("Return")
    keys.app.shown(ADVERT)
    keys.focus_becomes(CLOSE_ADVERT[1])
    keys.press("Tab")
    keys.focus_becomes(CLOSE_ADVERT[1])
    keys.press("Return")
    wait_for("the advert to close", lambda: not keys.app.is_showing(ADVERT))


def the_page_keys_turn_the_pages_within_bounds(keys):
    # 3/5 with 16 numbers: 14 tickets on three pages.
    keys.label_becomes("Coupon no. 1/3")
    for key, page in (("Left", 1), ("Right", 2), ("Next", 3), ("Right", 3), ("Left", 2),
                      ("Prior", 1), ("Prior", 1)):
        keys.press(key)
        keys.label_becomes(f"Coupon no. {page}/3")


def tab_walks_the_results_and_escape_is_back(keys):
    keys.walk(RESULTS_ORDER)
    keys.press("Escape")
    # Back goes to the splash, and the title follows it.
    wait_for("the results to go", lambda: not keys.app.is_showing(("push button", RESULTS_ORDER[0])),
             3)
    keys.app.shown(START, 10)


def main():
    app = App(sys.argv[1])
    try:
        app.shown(START, 15)
        keys = Keys(app)
    except BaseException:
        app.end()
        raise
    return run_steps(app, (tab_walks_the_title_and_return_starts,
                           tab_walks_the_options_and_space_steps_on_the_way_down,
                           the_advert_takes_the_focus_and_return_closes_it,
                           the_page_keys_turn_the_pages_within_bounds,
                           tab_walks_the_results_and_escape_is_back), keys,
                     lambda keys: f" (the focus on '{keys.focused()}')")


if __name__ == "__main__":
    sys.exit(main())
