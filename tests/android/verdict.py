# SPDX-License-Identifier: MIT
"""The end of every check in this folder: its faults on standard error and status 1, or one
line saying what passed and status 0; and its usage line (the last of its docstring)."""
import sys


def verdict(faults, passed):
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(passed)
    return 1 if faults else 0


def usage(doc):
    usage_line = next(line for line in doc.splitlines() if line.startswith('Usage:'))
    print(usage_line, file=sys.stderr)
    return 2
