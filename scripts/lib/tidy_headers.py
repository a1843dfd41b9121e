# SPDX-License-Identifier: MIT
"""Precompiles, for clang-tidy, the library headers that files of one command line share.

Usage: tidy_headers.py DATABASE_DIR SOURCE_ROOT OUT_DIR JOBS < FILES

clang-tidy parses every translation unit on its own, so the Qt, GoogleTest and C++ library
headers were parsed again for each of our ~170 files: a third to a half of each file's time.
For each set of files compiled with the same command line this writes clang precompiled
headers (with that command line, by the clang of clang-tidy's release) of the headers outside
the source tree that every file of a subset includes itself, by the spelling it uses there, and
prints each file with its precompiled header, or "-" for none. A file thus reads only headers it
includes anyway, with its own flags and macros (clang refuses a precompiled header made with
others, and the check then fails), so it must still stand on its own includes; our own headers
and the generated ones are never in one, so clang-tidy still parses, checks and reports in them.
Only the order changes: the library headers come first, so a header of ours that leans on one
that the file includes only after it goes unseen here (the plain build, which precompiles
nothing, still fails on it outside the tests).
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.M)


def command_line(entry):
    """The entry's command line, split into words."""
    return entry.get('arguments') or shlex.split(entry['command'])


def arguments(entry):
    """The entry's compiler arguments without the compiler, its output and its source."""
    args = command_line(entry)
    kept, skip = [], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ('-o', '-c'):
            skip = True
        elif arg != entry['file']:
            kept.append(arg)
    return kept


def clang_beside_tidy():
    """The clang++ of clang-tidy's own release: a precompiled header is read by that one only."""
    tidy = os.path.realpath(subprocess.run(['sh', '-c', 'command -v clang-tidy'],
                                           capture_output=True, text=True, check=True)
                            .stdout.strip())
    return os.path.join(os.path.dirname(tidy), 'clang++')


def third_party_includes(clang, entry, root):
    """The <...> includes of our files in entry's unit that reach a header outside root, in
    order, as spelled there: found in clang's include tree (-H), so only those the
    preprocessor takes."""
    run = subprocess.run([clang] + arguments(entry) + ['-E', '-H', '-o', '/dev/null',
                                                       entry['file']],
                         cwd=entry['directory'], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f'tidy_headers: preprocessing {entry["file"]} failed:\n{run.stderr}')
    ours = lambda path: path.startswith(root + '/') and not path.startswith(root + '/build/')
    spellings = {}

    def spelled(includer, path):
        if includer not in spellings:
            with open(includer, encoding='utf-8') as text:
                spellings[includer] = INCLUDE.findall(text.read())
        return [s for s in spellings[includer] if path.endswith('/' + s)]

    found, stack = [], [(0, os.path.normpath(entry['file']))]
    for line in run.stderr.splitlines():
        depth = len(line) - len(line.lstrip('.'))
        if depth == 0 or line[depth:depth + 1] != ' ':
            continue
        path = os.path.normpath(os.path.join(entry['directory'], line[depth + 1:]))
        while stack[-1][0] >= depth:
            stack.pop()
        includer = stack[-1][1]
        stack.append((depth, path))
        if ours(includer) and not path.startswith(root + '/'):
            # One spelling that names this file; an include we cannot tie to it stays out.
            names = spelled(includer, path)
            if names and names[0] not in found:
                found.append(names[0])
    return found


def weight(headers):
    """A rough cost of parsing headers: Qt's and GoogleTest's weigh most."""
    return sum(5 if h.startswith(('Q', 'gtest/', 'gmock/')) else 1 for h in headers)


def clusters(members, includes):
    """Splits files of one command line into sets that share one precompiled header: each
    set's headers are included by every file of the set. Greedy: the set of headers common to
    some two files that saves the most parsing, then again among the files left."""
    left = list(members)
    while len(left) > 1:
        best = None
        for i, first in enumerate(left):
            for second in left[i + 1:]:
                common = [h for h in includes[first['file']] if h in includes[second['file']]]
                users = [e for e in left if all(h in includes[e['file']] for h in common)]
                saved = (len(users) - 1) * weight(common)
                if common and (best is None or saved > best[0]):
                    best = (saved, users, common)
        if best is None:
            return
        yield best[1], best[2]
        left = [e for e in left if e not in best[1]]


def precompile(clang, entry, headers, out):
    with open(out + '.hxx', 'w', encoding='utf-8') as hxx:
        # As CMake's own precompiled headers: what they warn about is not ours to fix.
        hxx.write('#pragma GCC system_header\n')
        hxx.writelines(f'#include <{h}>\n' for h in headers)
    run = subprocess.run([clang] + arguments(entry) + ['-Wno-pragma-system-header-outside-header',
                                                       '-x', 'c++-header', out + '.hxx',
                                                       '-o', out],
                         cwd=entry['directory'], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f'tidy_headers: precompiling {out}.hxx failed:\n{run.stderr}')


def main():
    database, root, out_dir, jobs = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3], \
        int(sys.argv[4])
    files = set(line.rstrip('\n') for line in sys.stdin if line.strip())
    with open(os.path.join(database, 'compile_commands.json'), encoding='utf-8') as db:
        commands = {}
        for entry in json.load(db):
            commands.setdefault(entry['file'], []).append(entry)
    # clang-tidy checks a file once for each of its command lines, and a precompiled header
    # serves one: a file built by two targets goes without.
    entries = {f: c[0] for f, c in commands.items() if f in files and len(c) == 1}
    groups = {}
    for entry in entries.values():
        groups.setdefault((entry['directory'], tuple(arguments(entry))), []).append(entry)
    # A header read by one file alone is parsed once either way.
    shared = [members for members in groups.values() if len(members) > 1]
    clang = clang_beside_tidy()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        units = [e for members in shared for e in members]
        includes = dict(zip((e['file'] for e in units),
                            pool.map(lambda e: third_party_includes(clang, e, root), units)))
        work = []
        for members in shared:
            for users, common in clusters(members, includes):
                work.append((users, common, os.path.join(out_dir, f'{len(work)}.pch')))
        list(pool.map(lambda w: precompile(clang, w[0][0], w[1], w[2]), work))
    # NUL-separated pairs, for xargs -0 -n 2: a checkout's path may hold blanks.
    with_pch = {e['file']: pch for members, _, pch in work for e in members}
    for file in sorted(files):
        sys.stdout.write(f'{file}\0{with_pch.get(file, "-")}\0')


if __name__ == '__main__':
    main()
