#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compiles the Android-only C++ for syntax and types on the build machine.

Each file is compiled with the command of the build's compile database that its own target
uses (the file's own entry, or one from the same folder when the desktop build leaves the file
out), so the warning flags, definitions and include folders are the project's; to that come
-D__ANDROID__ (Qt then declares QJniObject and QAndroidApplication), -fsyntax-only, -Werror and
the JDK's jni.h as a system header. A source of the tree that uses the Android API but is not
in the list fails the check too, so that a new Android file cannot go unchecked.
Usage: check_android_cxx.py COMPILE_COMMANDS SOURCE_DIR JNI_INCLUDE_DIRS ANDROID_SOURCE...
(JNI_INCLUDE_DIRS separated by ';')
"""
import json
import os
import re
import shlex
import subprocess
import sys

# The shared ending is imported from beside the script; no bytecode is left in the sources.
sys.dont_write_bytecode = True
from verdict import usage

ANDROID_API = re.compile(r'\b(Q_OS_ANDROID|__ANDROID__|QJniObject|QJniEnvironment|QAndroidApplication)\b')
SEARCHED = ('ads', 'app', 'contract', 'engine', 'lifecycle', 'platform', 'screens', 'tools')


def command_for(database, path):
    """The compile command of `path`, or of a file of its folder, as a list of arguments."""
    folder = os.path.dirname(path)
    own = [e for e in database if os.path.normpath(e['file']) == path]
    near = [e for e in database if os.path.dirname(os.path.normpath(e['file'])) == folder]
    entry = (own or near or [None])[0]
    if entry is None:
        return None, None
    arguments = entry.get('arguments') or shlex.split(entry['command'])
    kept = []
    skip = False
    for index, argument in enumerate(arguments[1:], start=1):
        if skip:
            skip = False
        elif argument in ('-o', '-MF', '-MT', '-MQ'):
            skip = True
        # The build's precompiled header was made without __ANDROID__; the file is compiled
        # on its own includes (cmake/precompiled_headers.cmake).
        elif argument == '-include' and arguments[index + 1:index + 2] and \
                arguments[index + 1].endswith('/cmake_pch.hxx'):
            skip = True
        elif argument in ('-c', '-MD', '-MMD', '-Winvalid-pch') or \
                os.path.normpath(argument) == entry['file']:
            continue
        elif os.path.normpath(os.path.join(entry['directory'], argument)) == os.path.normpath(
                entry['file']):
            continue
        else:
            kept.append(argument)
    return [arguments[0]] + kept, entry['directory']


def unlisted_android_sources(source_dir, listed):
    found = []
    for part in SEARCHED:
        for root, _, files in os.walk(os.path.join(source_dir, part)):
            for name in files:
                path = os.path.join(root, name)
                if name.endswith('.cpp') and path not in listed:
                    with open(path, encoding='utf-8') as source:
                        if ANDROID_API.search(source.read()):
                            found.append(path)
    return sorted(found)


def probe_android_branch(command, directory, jni):
    """None when the flags declare QJniObject with __ANDROID__ and only then, else what is wrong:
    a check that compiles the desktop branch would otherwise pass unnoticed."""
    probe = ['-x', 'c++', '-fsyntax-only', '-']
    text = '#include <QJniObject>\nQJniObject probe;\n'
    def compiles(extra):
        return subprocess.run(command + extra + jni + probe, cwd=directory, input=text,
                              capture_output=True, text=True, check=False).returncode == 0
    if not compiles(['-D__ANDROID__']):
        return 'QJniObject is not declared with -D__ANDROID__ and these flags'
    if compiles([]):
        return 'QJniObject is declared without -D__ANDROID__: the probe proves nothing'
    return None


def main(argv):
    if len(argv) < 5:
        return usage(__doc__)
    database_file, source_dir, jni_dirs = argv[1], os.path.normpath(argv[2]), argv[3]
    sources = [os.path.normpath(os.path.join(source_dir, s)) for s in argv[4:]]
    with open(database_file, encoding='utf-8') as text:
        database = json.load(text)
    jni = [flag for d in jni_dirs.split(';') if d for flag in ('-isystem', d)]
    failures = 0
    probed = False
    for path in sources:
        command, directory = command_for(database, path)
        if command is None:
            print(f'{path}: no compile command of its folder to borrow', file=sys.stderr)
            failures += 1
            continue
        if not probed:
            probed = True
            fault = probe_android_branch(command, directory, jni)
            if fault:
                print(fault, file=sys.stderr)
                return 1
        run = subprocess.run(command + ['-D__ANDROID__', '-fsyntax-only', '-Werror'] + jni +
                             [path], cwd=directory, capture_output=True, text=True, check=False)
        relative = os.path.relpath(path, source_dir)
        if run.returncode != 0 or run.stderr.strip():
            print(f'FAIL {relative}\n{run.stderr}', file=sys.stderr)
            failures += 1
        else:
            print(f'ok {relative}')
    for path in unlisted_android_sources(source_dir, set(sources)):
        print(f'{path}: uses the Android API but is not in the checked list', file=sys.stderr)
        failures += 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
