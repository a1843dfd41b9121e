#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs stop-while-sounding beside the private PulseAudio server of hear-clicks.sh, records
the sink's monitor, and checks that stopping every sound silences a click that sounds (within
--max-ms of the stop), and that the next play sounds whole and on time."""
import argparse
import array
import subprocess
import sys

sys.dont_write_bytecode = True
import hear_clicks as heard  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("reference")
    parser.add_argument("--sink", default="clicks")
    parser.add_argument("--max-ms", type=float, default=40)
    args = parser.parse_args()
    reference = heard.read_reference(args.reference)
    ref_frames = reference[1] - reference[0]
    limit = args.max_ms / 1000

    recorder = heard.Recorder(args.sink)
    run = subprocess.run([args.program, args.reference], capture_output=True, text=True,
                         timeout=60)
    recorder.stop()
    if run.returncode != 0:
        sys.exit(f"{args.program} ended with status {run.returncode}: {run.stderr}")
    steps = [(name, float(t)) for name, t in (line.split() for line in run.stdout.split("\n")
                                               if line)]
    (_, play), (_, stop), (_, again) = steps
    samples = array.array("h", bytes(recorder.data[: len(recorder.data) // 2 * 2]))
    found = [(recorder.arrival(a), recorder.arrival(b - 1), b - a, e)
             for a, b, _, e in heard.sounds(samples)]
    faults = []
    if len(found) != 2:
        faults.append(f"{len(found)} sounds heard, not 2")
    else:
        (on1, end1, frames1, _), (on2, _, frames2, energy2) = found
        print(f"stopped 10 ms in: {frames1 / heard.RATE * 1000:.1f} ms of sound, "
              f"silent {(end1 - stop) * 1000:.1f} ms after the stop; the next play: "
              f"{frames2 / heard.RATE * 1000:.1f} ms, {(on2 - again) * 1000:.1f} ms after it")
        if not play <= on1 <= play + limit:
            faults.append(f"the first click began {(on1 - play) * 1000:.0f} ms after its play")
        if end1 - stop > limit:
            faults.append(f"the click sounded on {(end1 - stop) * 1000:.0f} ms after the stop")
        if not again <= on2 <= again + limit:
            faults.append(f"the next click began {(on2 - again) * 1000:.0f} ms after its play")
        if abs(frames2 - ref_frames) > heard.RATE // 500 or abs(energy2 / reference[3] - 1) > 0.05:
            faults.append("the next click was not the whole sample")
    for fault in faults:
        print("FAULT:", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
