"""Checks that every vendored library is kept as its authors released it.

Usage: check_vendored.py <third_party folder>

Each library folder's README.md lists the released files in a "| File | SHA-256 |" table and the files written for
Sorvane in a "| Ours | What it is |" table. A released file whose bytes differ from its sum, a listed file that is
missing and a file in neither table are faults.
"""
import hashlib
import os
import re
import sys

ROW = re.compile(r'\|\s*([^|]+?)\s*\|\s*([^|]+?)\s*\|\s*$')


def tables(readme):
    """The rows of each table of the read-me, by the first cell of its header."""
    found = {}
    header = None
    for line in readme.splitlines():
        match = ROW.match(line)
        if not match:
            header = None
        elif header is None:
            header = match.group(1)
            found.setdefault(header, [])
        elif not set(match.group(1)) <= set('-: '):
            found[header].append((match.group(1), match.group(2)))
    return found


def check(folder):
    with open(os.path.join(folder, 'README.md'), encoding='utf-8') as readme:
        found = tables(readme.read())
    released = dict(found.get('File', []))
    ours = {name for name, _ in found.get('Ours', [])}
    name = os.path.basename(folder)
    faults = ['%s/%s: in both tables' % (name, f) for f in sorted(released.keys() & ours)]
    for f in sorted(released.keys() | ours):
        if not os.path.isfile(os.path.join(folder, f)):
            faults.append('%s/%s: listed but missing' % (name, f))
    for f, expected in sorted(released.items()):
        path = os.path.join(folder, f)
        if os.path.isfile(path):
            with open(path, 'rb') as data:
                if hashlib.sha256(data.read()).hexdigest() != expected:
                    faults.append('%s/%s: differs from the released file' % (name, f))
    for f in sorted(os.listdir(folder)):
        if f not in released and f not in ours:
            faults.append('%s/%s: in neither table of README.md' % (name, f))
    return len(released), faults


def main(root):
    faults = []
    checked = 0
    for name in sorted(os.listdir(root)):
        folder = os.path.join(root, name)
        if os.path.isdir(folder):
            count, found = check(folder)
            checked += count
            faults += found
    for fault in faults:
        print(fault)
    print('%d released files, %d faults' % (checked, len(faults)))
    return 1 if faults or checked == 0 else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
