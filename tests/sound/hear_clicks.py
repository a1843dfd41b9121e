#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Presses through the real app on an X display and listens to what the audio server played.

Runs beside a PulseAudio server whose only sink is named by --sink (see hear-clicks.sh),
records that sink's monitor, presses the selectors and the page buttons with
XTest, and judges every press against the recording: a press that must click must be followed
within --max-onset-ms by one click of the whole sample; a press that must not click must be
followed by silence. Writes the recording and a table of the presses into OUTPUT_DIR.
"""
import argparse
import array
import bisect
import ctypes
import json
import os
import statistics
import subprocess
import sys
import threading
import time
import wave

RATE = 44100
SILENT = 16          # |sample| at or below this counts as silence (the sink is exact)
LOUD = 600           # a click's peak is far above this; stray noise is not
GAP_SAMPLES = RATE // 100   # 10 ms of silence ends a sound

# Positions on the 360 x 640 reference layout, the window's size.
BUTTONS = {
    "bp": (180, 489),
    "g_menos": (56, 172), "g_mas": (304, 172),
    "n_menos": (56, 282), "n_mas": (304, 282),
    "boton_play": (180, 562),
    "biz": (48, 462), "bmenu": (180, 462), "bde": (312, 462),
}


def press_plan():
    """(button, must click, pause after) in order, from the title screen on."""
    plan = [("bp", True, 1.0)]
    pause = lambda i: 0.2 if i % 2 else 0.3   # two paces: one playback may still sound
    plan += [("n_mas", True, pause(i)) for i in range(52)]          # 7 up to 59, then at 59
    plan += [("g_mas", True, pause(i)) for i in range(3)]           # 2/5 up to 4/5, then at 4/5
    plan += [("g_menos", True, pause(i)) for i in range(3)]         # back to 2/5, then at 2/5
    plan += [("n_menos", True, pause(i)) for i in range(38)]        # 59 down to 21
    plan += [("boton_play", True, 1.0)]                             # "2/5" 21: two pages
    plan += [("biz", False, 0.3), ("bde", True, 0.3), ("bde", False, 0.3),
             ("biz", True, 0.3), ("biz", False, 0.3), ("bmenu", True, 1.0)]
    return plan


class Recorder:
    """parec on the sink's monitor; remembers when each piece of the recording arrived."""

    def __init__(self, sink):
        self.data = bytearray()
        self.arrivals = []   # (monotonic seconds, bytes recorded so far)
        self.proc = subprocess.Popen(
            ["parec", f"--device={sink}.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5", "--raw"], stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.proc.stdout.fileno()
        while True:
            piece = os.read(fd, 4096)
            now = time.monotonic()
            if not piece:
                return
            self.data += piece
            self.arrivals.append((now, len(self.data)))

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.thread.join(timeout=10)

    def arrival(self, frame):
        """When the piece that holds the frame arrived: the latest the server can have played
        it, so a sound is never dated earlier than it was heard."""
        at = bisect.bisect_right([n for _, n in self.arrivals], frame * 2)
        return self.arrivals[min(at, len(self.arrivals) - 1)][0]

    def piece_ms(self):
        """The median length of the pieces, in milliseconds: the grain of the dating."""
        sizes = sorted(b - a for (_, a), (_, b) in zip(self.arrivals, self.arrivals[1:]))
        return sizes[len(sizes) // 2] / 2 / RATE * 1000


class Pointer:
    """The X server's test extension, called directly, so that a press is dated to a
    millisecond (a program per press would add its own start-up to every reading)."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("no X display")

    def press(self, x, y):
        """Presses and releases at (x, y) on the screen; returns when the press went in."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.03)
        before = time.monotonic()
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.x11.XSync(self.display, 0)
        after = time.monotonic()
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XSync(self.display, 0)
        return before, after


def sounds(samples):
    """(first frame, end frame, peak, energy) of each sound: loud runs between silences."""
    found = []
    i, n = 0, len(samples)
    while i < n:
        if abs(samples[i]) <= SILENT:
            i += 1
            continue
        start = last = i
        peak = energy = 0
        while i < n and i - last <= GAP_SAMPLES:
            v = abs(samples[i])
            if v > SILENT:
                last = i
            peak = max(peak, v)
            energy += v * v
            i += 1
        if peak > LOUD:
            found.append((start, last + 1, peak, energy))
    return found


def read_reference(path):
    with wave.open(path) as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, RATE):
            sys.exit(f"{path}: expected 16-bit mono at {RATE} Hz")
        samples = array.array("h", w.readframes(w.getnframes()))
    one = sounds(samples)
    if len(one) != 1:
        sys.exit(f"{path}: expected one sound, found {len(one)}")
    return one[0]


def window_origin():
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Wheelwright$"],
                            capture_output=True, text=True, timeout=30).stdout.split()[0]
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, timeout=10).stdout
    geometry = dict(line.split("=", 1) for line in shell.split())
    return int(geometry["X"]), int(geometry["Y"])


def judge(presses, heard, reference, max_onset):
    """Gives each sound to the last press before it; returns the table and the faults."""
    ref_len = reference[1] - reference[0]
    rows, faults = [], []
    for p in presses:
        p["sounds"] = []
    stray = []
    for s in heard:
        owner = None
        for p in presses:
            if p["time"] <= s["onset"]:
                owner = p
        (owner["sounds"] if owner else stray).append(s)
    for i, p in enumerate(presses):
        what = f"press {i + 1} ({p['button']})"
        if p["click"]:
            if not p["sounds"]:
                faults.append(f"{what}: no click")
                continue
            first = p["sounds"][0]
            latency = first["onset"] - p["time"]
            p["latency_ms"] = round(latency * 1000, 1)
            whole = abs(first["frames"] - ref_len) <= RATE // 500 and \
                abs(first["energy"] / reference[3] - 1) <= 0.05
            p["good"] = latency <= max_onset and whole
            if latency > max_onset:
                faults.append(f"{what}: the click began {latency * 1000:.0f} ms after the press")
            if not whole:
                faults.append(f"{what}: {first['frames'] / RATE * 1000:.1f} ms of sound at "
                              f"{first['energy'] / reference[3]:.2f} of the sample's energy, "
                              f"not the whole sample ({ref_len / RATE * 1000:.1f} ms)")
            extra = p["sounds"][1:]
        else:
            extra = p["sounds"]
        for s in extra:
            faults.append(f"{what}: a sound {(s['onset'] - p['time']) * 1000:.0f} ms after it "
                          "that no press asked for")
    for s in stray:
        faults.append(f"a sound before the first press, at {s['onset']:.3f} s")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("reference", help="the click sample, as the build wrote it")
    parser.add_argument("out")
    parser.add_argument("--sink", default="clicks")
    parser.add_argument("--max-onset-ms", type=float, default=40)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    reference = read_reference(args.reference)

    recorder = Recorder(args.sink)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb",
               QT_QUICK_BACKEND=os.environ.get("QT_QUICK_BACKEND", "software"))
    app = subprocess.Popen([args.app, "--adverts=never"], env=env)
    presses = []
    try:
        ox, oy = window_origin()
        pointer = Pointer()
        time.sleep(8.5)   # the splash gives way to the title after 7 s
        for button, click, pause in press_plan():
            if app.poll() is not None:
                sys.exit(f"the app ended early, with status {app.returncode}")
            x, y = BUTTONS[button]
            before, after = pointer.press(ox + x, oy + y)
            presses.append({"button": button, "click": click, "time": before,
                            "press_ms": round((after - before) * 1000, 2)})
            time.sleep(pause)
        time.sleep(0.5)
        if app.poll() is not None:
            sys.exit(f"the app ended early, with status {app.returncode}")
    finally:
        app.terminate()
        try:
            app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
        recorder.stop()

    samples = array.array("h", bytes(recorder.data[: len(recorder.data) // 2 * 2]))
    with wave.open(os.path.join(args.out, "recording.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
    heard = [{"onset": recorder.arrival(a), "frames": b - a, "energy": e}
             for a, b, _, e in sounds(samples)]
    faults = judge(presses, heard, reference, args.max_onset_ms / 1000)

    due = [p for p in presses if p["click"]]
    answered = [p for p in due if "latency_ms" in p]
    good = [p for p in answered if p["good"]]
    latencies = sorted(p["latency_ms"] for p in answered)
    lengths = sorted(round(p["sounds"][0]["frames"] / RATE * 1000, 1) for p in answered)
    with open(os.path.join(args.out, "presses.json"), "w") as f:
        json.dump({"presses": [{k: v for k, v in p.items() if k != "sounds"} |
                               {"sounds_ms": [round(s["frames"] / RATE * 1000, 1)
                                              for s in p["sounds"]]} for p in presses],
                   "faults": faults}, f, indent=1)
    print(f"presses that must click: {len(due)}; heard on time and whole: {len(good)}, "
          f"heard late or cut short: {len(answered) - len(good)}, "
          f"not heard: {len(due) - len(answered)}; "
          f"presses that must not click: {len(presses) - len(due)}")
    if latencies:
        print(f"press to onset: min {latencies[0]} ms, median {statistics.median(latencies):.1f} ms, "
              f"max {latencies[-1]} ms (limit {args.max_onset_ms:g} ms)")
        print(f"sound lengths: {lengths[0]} to {lengths[-1]} ms "
              f"(the sample: {(reference[1] - reference[0]) / RATE * 1000:.1f} ms)")
    print(f"the recording came in pieces of {recorder.piece_ms():.1f} ms (median); "
          f"a press went in within {max(p['press_ms'] for p in presses)} ms")
    for fault in faults:
        print("FAULT:", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
