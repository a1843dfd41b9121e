# SPDX-License-Identifier: MIT
"""Remembers which files clang-tidy passed, so that a second style check rechecks only what changed.

Usage: tidy_cache.py select DATABASE_DIR BUILD_DIR STAMP_DIR SALT < FILES
       tidy_cache.py record STAMP_DIR < PASSED

A file's key hashes the salt (clang-tidy's version, its configuration, the header filter), each
of the file's command lines and the contents of every file its objects were last built from,
as ninja recorded them; its stamp is a file named by the key. `select` prints the files with no
stamp (a file whose build ninja does not know, or knows as stale, always goes) and keeps their
keys beside STAMP_DIR; `record` stamps the files clang-tidy passed. Any change to the file or
to a header it reads, ours or a library's, changes the key, and the file is checked again.
"""
import hashlib
import json
import os
import subprocess
import sys

from tidy_headers import command_line


def objects(database):
    """Each file's entries' object paths, as ninja names them (relative to the build folder)."""
    with open(os.path.join(database, 'compile_commands.json'), encoding='utf-8') as db:
        entries = json.load(db)
    found = {}
    for entry in entries:
        args = command_line(entry)
        output = args[args.index('-o') + 1] if '-o' in args else None
        found.setdefault(entry['file'], []).append((entry['command'], output))
    return found


def ninja_deps(build):
    """Every object's inputs from ninja's log, or None for an object whose record is stale."""
    run = subprocess.run(['ninja', '-C', build, '-t', 'deps'], capture_output=True, text=True,
                         check=True)
    deps, current = {}, None
    for line in run.stdout.splitlines():
        if not line.strip():
            continue
        if not line.startswith(' '):
            name, _, state = line.partition(':')
            current = name
            deps[current] = [] if '(VALID)' in state else None
        elif current is not None and deps[current] is not None:
            deps[current].append(line.strip())
    return deps


def key_of(commands, deps, build, salt, digest_of):
    whole = hashlib.sha256(salt.encode())
    for command, output in sorted(commands, key=lambda c: c[0]):
        inputs = deps.get(output) if output else None
        if inputs is None:
            return None
        whole.update(command.encode())
        for path in inputs:
            whole.update(path.encode() + b'\0' + digest_of(os.path.join(build, path)))
    return whole.hexdigest()


def select(database, build, stamps, salt):
    files = [line.rstrip('\n') for line in sys.stdin if line.strip()]
    commands, deps = objects(database), ninja_deps(build)
    digests = {}

    def digest_of(path):
        path = os.path.normpath(path)
        if path not in digests:
            try:
                with open(path, 'rb') as text:
                    digests[path] = hashlib.sha256(text.read()).digest()
            except OSError:
                digests[path] = b'missing'
        return digests[path]

    keys = {}
    for file in files:
        key = key_of(commands.get(file, []), deps, build, salt, digest_of)
        if key is None or not os.path.exists(os.path.join(stamps, key)):
            print(file)
            if key is not None:
                keys[file] = key
    with open(stamps + '.keys.json', 'w', encoding='utf-8') as out:
        json.dump(keys, out)


def record(stamps):
    with open(stamps + '.keys.json', encoding='utf-8') as saved:
        keys = json.load(saved)
    os.makedirs(stamps, exist_ok=True)
    for file in (line.rstrip('\n') for line in sys.stdin):
        if file in keys:
            open(os.path.join(stamps, keys[file]), 'w', encoding='utf-8').close()


if __name__ == '__main__':
    if sys.argv[1:2] == ['select'] and len(sys.argv) == 6:
        select(*sys.argv[2:])
    elif sys.argv[1:2] == ['record'] and len(sys.argv) == 3:
        record(sys.argv[2])
    else:
        sys.exit(__doc__)
