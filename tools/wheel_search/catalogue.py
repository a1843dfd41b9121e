#!/usr/bin/env python3
"""The 99 searched keys, their required counts, and what the committed files hold.

  catalogue.py assemble   rebuild split wheels wherever the design library now gives a smaller one
  catalogue.py refresh    rebuild every plain split wheel from the designs as they are now
  catalogue.py readme     rewrite engine/wheels/README.md from the committed files
Run from the repository's top level, with the tool built at $WHEEL_SEARCH.
"""
import itertools
import os
import re
import subprocess
import sys

def required_counts(header="engine/required_counts.h"):
    """The counts the catalogue is built to, read from the engine's table (entry v - 7 is pool v)
    for the searched pools: "2/5" from 27, "3/5" from 15, "4/5" from 10."""
    text = open(header).read()
    first = {2: 27, 3: 15, 4: 10}
    counts = {}
    for match, low in first.items():
        body = re.search(rf"required_tickets_{match}_5 = \{{(.*?)\}};", text, re.S).group(1)
        values = [int(v) for v in re.findall(r"\d+", body)]
        counts[match] = {pool: values[pool - 7] for pool in range(low, 7 + len(values))}
    return counts


REQUIRED = required_counts()
WHEELS = "engine/wheels"
DESIGNS = "tools/wheel_search/designs"
TOOL = os.environ.get("WHEEL_SEARCH", "/tmp/build-search/wheel-search")
INFINITE = 10**9


def wheel_path(match, pool):
    return f"{WHEELS}/{match}_5_{pool:02d}.wheels"


def read_info(path):
    info = {"comments": {}}
    with open(path) as text:
        for line in text:
            if line.startswith("# ") and ": " in line:
                key, value = line[2:].rstrip("\n").split(": ", 1)
                info["comments"][key] = value
            elif line.startswith("tickets "):
                info["tickets"] = int(line.split()[1])
    info["smallest"] = int(info["comments"].get("smallest found", info.get("tickets", INFINITE)))
    return info


def design_sizes():
    sizes = {}
    for name in os.listdir(DESIGNS):
        found = re.fullmatch(r"L_(\d+)_(\d)_(\d)\.design", name)
        if found:
            n, draw, match = map(int, found.groups())
            sizes[(n, draw, match)] = read_info(f"{DESIGNS}/{name}")["tickets"]
    return sizes


def part_cost(sizes, n, draw, match):
    if n < draw:
        return 0
    if n < 5:
        return INFINITE
    return sizes.get((n, draw, match), INFINITE)


def compositions(total, parts):
    if parts == 1:
        yield (total,)
        return
    for first in range(1, total):
        for rest in compositions(total - first, parts - 1):
            if first >= rest[0]:
                yield (first,) + rest


def best_split(sizes, match, pool):
    shapes = [(3, 3)] if match == 3 else [(3, 3), (2, 4), (2, 2, 3), (2, 2, 2, 2)]
    best = (INFINITE, None)
    for shape in shapes:
        for sizes_of_parts in compositions(pool, len(shape)):
            for draws in set(itertools.permutations(shape)):
                cost = sum(part_cost(sizes, n, d, match) for n, d in zip(sizes_of_parts, draws))
                if cost < best[0]:
                    best = (cost, ",".join(f"{n}:{d}" for n, d in zip(sizes_of_parts, draws)))
    return best


def assemble():
    sizes = design_sizes()
    for match in (2, 3):
        for pool, required in REQUIRED[match].items():
            cost, split = best_split(sizes, match, pool)
            info = read_info(wheel_path(match, pool))
            current = info["smallest"]
            stale = "--cooling" in info["comments"].get("command", "")
            if split and (cost < current or (stale and cost == current)):
                print(f"{match}/5 {pool}: {current} -> {cost} from parts {split}", flush=True)
                subprocess.run([TOOL, "search", "--guarantee", str(match), "--pool", str(pool),
                                "--target", str(required), "--split", split, "--designs", DESIGNS,
                                "--iterations", "0", "--replace", "1" if stale else "0",
                                "--out", wheel_path(match, pool)],
                               check=True)


def refresh():
    """Keeps every split wheel equal to what its recorded command builds from today's designs."""
    for match in (2, 3):
        for pool, required in REQUIRED[match].items():
            path = wheel_path(match, pool)
            command = read_info(path)["comments"].get("command", "")
            if "--split " in command and "--iterations 0 " in command:
                before = read_info(path)["tickets"]
                arguments = command.split()[2:] + ["--replace", "1"]
                subprocess.run([TOOL, "search"] + arguments, check=True,
                               stdout=subprocess.DEVNULL)
                after = read_info(path)["tickets"]
                if after > before:
                    print(f"{match}/5 {pool}: refresh grew {before} -> {after}", flush=True)


def readme():
    rows, over = [], []
    for match in (2, 3, 4):
        for pool, required in REQUIRED[match].items():
            info = read_info(wheel_path(match, pool))
            c = info["comments"]
            shipped = info["tickets"]
            rows.append(f"| {match}/5 | {pool} | {required} | {info['smallest']} | {shipped} | "
                        f"{c.get('method', '')} | {c.get('seed', '')} | {c.get('seconds', '')} |")
            if shipped > required:
                over.append(f"| {match}/5 | {pool} | {required} | {shipped} | "
                            f"{shipped / required:.3f} |")
    with open(f"{WHEELS}/README.md", "w") as out:
        out.write(README_HEAD)
        out.write("\n".join(rows) + "\n")
        out.write(README_OVER.format(count=len(over)))
        out.write("\n".join(over) + "\n")


README_HEAD = """# Searched wheels

The wheels for "2/5" with pools 27 to 59, "3/5" with 15 to 59 and "4/5" with 10 to 30 come from
`tools/wheel_search`; the others are written out in full from the catalogue. Every file records
in its comments the method, the seed, the time and the exact command that rebuilds it, and
`tools/wheel_search/regenerate.sh` reruns them all and checks every wheel over all draws
(`wheel-search check FILE...` checks committed files in well under a second).

Methods, as named in the table:
- annealing: a move replaces one point of one ticket next to an uncovered draw; cost is the
  number of uncovered draws, kept by per-draw cover counters. A search either holds the
  required size and grows while it fails, or (`--descend 1`) starts from a complete wheel
  and drops the least useful ticket each time every draw is covered.
- orbits of a group (`cyclic:30`, `agl1:25:3`, `psl2:16` ...): whole orbits of tickets under
  a prescribed permutation group, chosen as a set cover of draw orbits (exactly when there are
  few), usually followed by an annealing descent.
- designs on parts (`30:3,29:3`): the pool split into parts; five drawn points put at least
  3 into one of two parts, so a design on each part in which every 3 points lie in one ticket
  gives "3/5". For "2/5", parts with draw sizes such as 3,3 or 2,2,2,2 work alike. The part
  designs live in `tools/wheel_search/designs`, each with its own command; some extend the
  Steiner system S(3,5,17) (68 blocks, found by annealing and as one PSL(2,16) orbit).

- start from `tools/wheel_search/starts/...`: a long descent resumed from a wheel committed
  earlier; the copy there keeps the comments of the run that found it.

"Smallest found" is the proven wheel the search produced; a wheel smaller than its required
count is padded with tickets chosen for the next match level, so it ships at the count.
Seconds are wall time to the wheel found, on a shared machine.

| guarantee | pool | required | smallest found | shipped | method | seed | seconds |
|---|---|---|---|---|---|---|---|
"""

README_OVER = """
## Keys shipped over the required count ({count})

These keys ship the smallest proven wheel found so far, with its true size.

| guarantee | pool | required | shipped | ratio |
|---|---|---|---|---|
"""

if __name__ == "__main__":
    {"assemble": assemble, "refresh": refresh, "readme": readme}[sys.argv[1]]()
