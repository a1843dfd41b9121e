#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Matches the JNI members the Android C++ reaches against compiled Java classes.

The members come from jni_table_dump (kind, class, name, descriptor, one a line); the classes'
members from `javap -s -p`. Each member must exist with that descriptor and the right kind
(static or not, native or not; an instance method may be inherited), and every native method
of a class that the table registers natives for must be in the table, or Java would call a
method that nobody registered. Optionally, the C++ sources are searched for JNI strings that
bypass the tables. Exits 1 and names every mismatch.
Usage: check_jni_contract.py JAVAP CLASSPATH TABLE_FILE [CXX_SOURCE...]
"""
import re
import subprocess
import sys

# The shared ending is imported from beside the script; no bytecode is left in the sources.
sys.dont_write_bytecode = True
from verdict import usage, verdict


MODIFIERS = {'public', 'protected', 'private', 'static', 'final', 'abstract', 'native',
             'synchronized', 'volatile', 'transient', 'default'}


def parse_javap(text, dotted):
    """Returns (superclass or None, {(name, descriptor): set of modifiers})."""
    superclass = None
    members = {}
    pending = None
    for line in text.splitlines():
        stripped = line.strip()
        header = re.match(r'.*\b(class|interface) (\S+)(?: extends (\S+?))?(?: implements .*)? \{$',
                          stripped)
        if header and header.group(2) == dotted:
            superclass = header.group(3).split(',')[0] if header.group(3) else None
            continue
        if stripped.startswith('descriptor: ') and pending:
            name, modifiers = pending
            members[(name, stripped[len('descriptor: '):])] = modifiers
            pending = None
            continue
        if not stripped.endswith(';'):
            continue
        declaration = stripped[:-1]
        head = declaration.split('(')[0] if '(' in declaration else declaration
        words = head.split()
        if not words:
            continue
        name = words[-1]
        modifiers = set(words[:-1]) & MODIFIERS
        if '(' in declaration:
            modifiers.add('method')
            if name == dotted:
                name = '<init>'
        pending = (name, modifiers)
    return superclass, members


class Classes:
    def __init__(self, javap, classpath):
        self.javap = javap
        self.classpath = classpath
        self.cache = {}

    def get(self, dotted):
        if dotted not in self.cache:
            run = subprocess.run([self.javap, '-s', '-p', '-cp', self.classpath, dotted],
                                 capture_output=True, text=True, check=False)
            self.cache[dotted] = parse_javap(run.stdout, dotted) if run.returncode == 0 else None
        return self.cache[dotted]

    def lineage(self, dotted):
        """The class and its superclasses that the classpath holds."""
        while dotted and dotted != 'java.lang.Object':
            found = self.get(dotted)
            if found is None:
                return
            yield dotted, found[1]
            dotted = found[0]


def wanted_modifiers(kind):
    return {
        'static-method': ({'method', 'static'}, {'native'}),
        'method': ({'method'}, {'static'}),
        'constructor': ({'method'}, {'static'}),
        'static-field': ({'static'}, {'method'}),
        'native-method': ({'method', 'native'}, set()),
    }[kind]


def check_member(classes, kind, slashed, name, descriptor):
    dotted = slashed.replace('/', '.')
    if classes.get(dotted) is None:
        return f'{slashed}: no such class on the class path'
    must, must_not = wanted_modifiers(kind)
    searched = classes.lineage(dotted) if kind == 'method' else [(dotted, classes.get(dotted)[1])]
    others = []
    for _, members in searched:
        modifiers = members.get((name, descriptor))
        if modifiers is not None:
            if must <= modifiers and not modifiers & must_not:
                return None
            java_kind = ' '.join(sorted(modifiers - {'method'})) or 'package-private'
            return (f'{slashed}.{name} {descriptor}: is {java_kind} in Java, '
                    f'the C++ treats it as {kind}')
        others += [d for (n, d) in members if n == name]
    hint = f'; the Java has {name} {", ".join(others)}' if others else ''
    return f'{slashed}.{name} {descriptor} ({kind}): no such member{hint}'


def unregistered_natives(classes, table):
    registered = {(c, n, d) for (k, c, n, d) in table if k == 'native-method'}
    faults = []
    for slashed in sorted({c for (c, _, _) in registered}):
        found = classes.get(slashed.replace('/', '.'))
        if found is None:
            continue
        for (name, descriptor), modifiers in sorted(found[1].items()):
            if 'native' in modifiers and (slashed, name, descriptor) not in registered:
                faults.append(f'{slashed}.{name} {descriptor}: native in Java, '
                              'registered by no C++')
    return faults


# A string literal that reads as a descriptor, or as a slashed class name (a package of at
# least two parts, which tells it from a MIME type such as "text/plain").
JNI_LITERAL = re.compile(r'"(\([^"]*\)[^"]*|L?[a-z]+(?:/[A-Za-z0-9_$]+){2,};?)"')


def stray_literals(sources):
    faults = []
    for path in sources:
        with open(path, encoding='utf-8') as source:
            for number, line in enumerate(source, 1):
                for literal in JNI_LITERAL.findall(line):
                    faults.append(f'{path}:{number}: JNI string "{literal}" outside the tables')
    return faults


def main(argv):
    if len(argv) < 4:
        return usage(__doc__)
    javap, classpath, table_file, sources = argv[1], argv[2], argv[3], argv[4:]
    with open(table_file, encoding='utf-8') as lines:
        table = [tuple(line.split()) for line in lines if line.strip()]
    if not table or any(len(row) != 4 for row in table):
        print(f'{table_file}: not a table of kind, class, name, descriptor', file=sys.stderr)
        return 1
    classes = Classes(javap, classpath)
    faults = [f for row in table if (f := check_member(classes, *row))]
    faults += unregistered_natives(classes, table)
    faults += stray_literals(sources)
    return verdict(faults, f'{len(table)} JNI members match the classes')


if __name__ == '__main__':
    sys.exit(main(sys.argv))
