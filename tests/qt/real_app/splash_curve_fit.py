#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fits the splash logo's width, read from the real program's frames, against easeInExpo.

SPAN holds "TIME WIDTH" lines (window_probe span: the logo's drawn width on a row through its
middle, at each change seen), WATCH "TIME RRGGBB" lines (window_probe watch on a point the
title covers). From the first frame that shows the logo whole after AFTER (wall-clock seconds),
the width must follow w0 * (1 - easeInExpo((t - t0 - shift) / 7.0)) with |shift| within
--max-shift, and the title must come at the curve's end.
Usage: splash_curve_fit.py SPAN WATCH AFTER LABEL
"""
import argparse
import sys

SECONDS = 7.0


def ease_in_expo(p):
    return 0.0 if p <= 0 else 1.0 if p >= 1 else 2 ** (10 * (p - 1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("span")
    parser.add_argument("watch")
    parser.add_argument("after", type=float)
    parser.add_argument("label")
    parser.add_argument("--max-shift", type=float, default=0.05)
    parser.add_argument("--title-latest", type=float, default=0.1,
                        help="how long after the curve's end the title may come, in seconds")
    args = parser.parse_args()
    rows = [tuple(map(float, line.split())) for line in open(args.span) if line.strip()]
    rows = [(t, w) for t, w in rows if t > args.after]
    full = max((w for _, w in rows), default=0)
    if full < 50:
        sys.exit(f"FAIL: {args.label}: no logo seen")
    first = next(i for i, (_, w) in enumerate(rows) if w >= full - 2)
    t0, w0 = rows[first]
    gone = next((t for t, w in rows[first:] if w == 0), None)
    if gone is None:
        sys.exit(f"FAIL: {args.label}: the logo never went")
    points = [(t - t0, w / w0) for t, w in rows[first:] if t < gone]

    def cost(shift):
        return sum((r - (1 - ease_in_expo((t - shift) / SECONDS))) ** 2 for t, r in points)

    shift = min((cost(s / 1000), s / 1000) for s in range(-300, 301))[1]
    worst = max(abs(r - (1 - ease_in_expo((t - shift) / SECONDS))) for t, r in points)
    colours = [(float(t), c) for t, c in (line.split() for line in open(args.watch) if line.strip())]
    title = next((t for t, _ in colours if t > t0 + 1), None)
    if title is None:
        sys.exit(f"FAIL: {args.label}: the title never came")
    end = SECONDS + shift
    print(f"{args.label}: {len(points)} frames from the first that shows the logo; the curve "
          f"runs {shift * 1000:+.0f} ms from it (worst width residual {worst:.3f}); "
          f"the title came {title - t0:.3f} s after that frame")
    faults = []
    if abs(shift) > args.max_shift:
        faults.append(f"the curve is {shift * 1000:+.0f} ms off the first frame that shows the "
                      f"logo (at most {args.max_shift * 1000:.0f} ms)")
    if worst > 0.05:
        faults.append(f"the width strays from easeInExpo by {worst:.3f} of the logo's")
    if not end - args.max_shift <= title - t0 <= end + args.title_latest:
        faults.append(f"the title came {title - t0:.3f} s after the first logo frame, where the "
                      f"curve ends at {end:.3f} s")
    for fault in faults:
        print(f"FAIL: {args.label}: {fault}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
