#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real app beside a sound server that stops answering (SIGSTOP), comes back (SIGCONT) and
dies (SIGKILL), on a virtual display of its own.

Runs beside the private PulseAudio server of hear-clicks.sh (its process id in
AUDIO_SERVER_PID). Every press must be answered on screen within --max-answer-ms (the value it
steps, read back from the window's pixels), a press after the server came back must be heard,
and a window closed from outside must end the app with status 0 within --max-end-s, whatever
the server is doing:
  1. Back on the splash screen, the server stopped before the start.
  2. The server stopped before the start; continued; stopped again before the window closes.
  3. The server answering at the start; stopped; killed while stopped.
"""
import argparse
import array
import os
import signal
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True
import hear_clicks as heard  # noqa: E402

# The value of the number stepper on the options screen, between its - and + buttons: it
# changes with every press of +, and with the screen. It stands on the row of its buttons.
VALUE_BOX = (100, heard.BUTTONS["n_mas"][1] - 22, 160, 44)
# The splash screen gives way to the title after 7 s.
TITLE_AFTER_S = 8.5


class Screen:
    """window_probe watching VALUE_BOX; remembers when each change was seen (wall clock)."""

    def __init__(self, probe, seconds):
        self.changes = []
        self.proc = subprocess.Popen([probe, "name=Wheelwright", "region", *map(str, VALUE_BOX),
                                      str(seconds)], stdout=subprocess.PIPE, text=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.proc.stdout:
            self.changes.append(float(line.split()[0]))

    def change_after(self, moment, wait):
        """The first change seen after `moment`, waiting up to `wait` seconds for it."""
        until = time.time() + wait
        while True:
            later = [t for t in self.changes if t > moment]
            if later:
                return later[0]
            if time.time() > until:
                return None
            time.sleep(0.005)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


class Run:
    """One run of the app; collects the faults found."""

    def __init__(self, args, name, recorder, server):
        self.args, self.name, self.recorder, self.server = args, name, recorder, server
        self.faults = []
        self.answers = []        # seconds from each press to its answer on screen
        self.heard_presses = []   # monotonic times of the presses that must be heard
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.screen = Screen(args.probe, 120)
        self.app = subprocess.Popen([args.app, "--adverts=never"], env=env)
        self.window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Wheelwright$"],
            capture_output=True, text=True, timeout=30).stdout.split()[0]
        self.pointer = heard.Pointer()
        self.origin = heard.window_origin()

    def fault(self, what):
        self.faults.append(f"{self.name}: {what}")

    def signal_server(self, sig):
        os.kill(self.server, sig)

    def press(self, button, must_be_heard=False, pause=0.3):
        if self.app.poll() is not None:
            self.fault(f"the app ended early, with status {self.app.returncode}")
            return
        x, y = heard.BUTTONS[button]
        wall = time.time()
        mono, _ = self.pointer.press(self.origin[0] + x, self.origin[1] + y)
        limit = self.args.max_answer_ms / 1000
        seen = self.screen.change_after(wall, 1.0)
        if seen is None:
            self.fault(f"{button}: no answer on screen within 1 s")
        else:
            self.answers.append(seen - wall)
            if seen - wall > limit:
                self.fault(f"{button}: answered {(seen - wall) * 1000:.0f} ms after the press")
        if must_be_heard:
            self.heard_presses.append((button, mono))
        time.sleep(pause)

    def close_window(self):
        """Closes the window as a window manager would; the app must end at once, with 0."""
        if self.app.poll() is not None:
            self.fault(f"the app ended early, with status {self.app.returncode}")
            return
        asked = time.monotonic()
        subprocess.run(["xdotool", "windowclose", self.window], timeout=10, check=True)
        self.ended(asked, "the window closed")

    def back(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], timeout=10, check=True)
        asked = time.monotonic()
        subprocess.run(["xdotool", "key", "Escape"], timeout=10, check=True)
        self.ended(asked, "Back on the splash screen")

    def ended(self, asked, after):
        try:
            status = self.app.wait(timeout=self.args.max_end_s)
            took = time.monotonic() - asked
            slowest = f", the slowest of {len(self.answers)} presses answered in " \
                f"{max(self.answers) * 1000:.0f} ms" if self.answers else ""
            print(f"{self.name}: ended {took:.3f} s after {after}, status {status}{slowest}")
            if status != 0:
                self.fault(f"ended with status {status} after {after}")
        except subprocess.TimeoutExpired:
            self.fault(f"still running {self.args.max_end_s} s after {after}")
        self.finish()

    def finish(self):
        if self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        self.screen.stop()


def judge_heard(run, heard_sounds, limit):
    for button, pressed in run.heard_presses:
        if not any(pressed <= onset <= pressed + limit for onset in heard_sounds):
            run.fault(f"{button} after the server came back: no click heard within "
                      f"{limit * 1000:.0f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("probe", help="window_probe, from the build")
    parser.add_argument("--sink", default="clicks")
    parser.add_argument("--max-answer-ms", type=float, default=200)
    parser.add_argument("--max-end-s", type=float, default=1.0)
    parser.add_argument("--max-onset-ms", type=float, default=100)
    args = parser.parse_args()
    server = int(os.environ["AUDIO_SERVER_PID"])
    recorder = heard.Recorder(args.sink)   # connected while the server answers
    runs = []
    try:
        os.kill(server, signal.SIGSTOP)
        run = Run(args, "Back on the splash, server stopped", recorder, server)
        runs.append(run)
        time.sleep(1)
        run.back()

        run = Run(args, "server stopped before the start", recorder, server)
        runs.append(run)
        time.sleep(TITLE_AFTER_S)
        run.press("bp")
        for _ in range(6):
            run.press("n_mas")
        run.signal_server(signal.SIGCONT)
        time.sleep(1.5)   # the module connects and opens its sinks
        for _ in range(4):
            run.press("n_mas", must_be_heard=True)
        run.signal_server(signal.SIGSTOP)
        for _ in range(8):
            run.press("n_mas", pause=0.2)
        run.close_window()

        run.signal_server(signal.SIGCONT)
        run = Run(args, "server stopped after the start", recorder, server)
        runs.append(run)
        time.sleep(TITLE_AFTER_S)
        run.press("bp")
        for _ in range(3):
            run.press("n_mas", must_be_heard=True)
        run.signal_server(signal.SIGSTOP)
        for _ in range(8):
            run.press("n_mas", pause=0.2)
        run.signal_server(signal.SIGKILL)
        for _ in range(4):
            run.press("n_mas")
        run.close_window()
    finally:
        for run in runs:
            run.finish()
        try:
            os.kill(server, signal.SIGCONT)
        except ProcessLookupError:
            pass
        recorder.stop()

    samples = array.array("h", bytes(recorder.data[: len(recorder.data) // 2 * 2]))
    onsets = [recorder.arrival(a) for a, _, _, _ in heard.sounds(samples)]
    faults = []
    for run in runs:
        judge_heard(run, onsets, args.max_onset_ms / 1000)
        faults += run.faults
    print(f"{len(onsets)} clicks heard; {sum(len(r.heard_presses) for r in runs)} presses "
          "had to be heard")
    for fault in faults:
        print("FAULT:", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
