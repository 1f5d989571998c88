"""Checks that a tree's folders read bottom-up: no source includes a header of a folder above its own.

Usage: check_layers.py <root> <layer>...   (the layers from the bottom up)

A layer is a folder below the root, or several joined by commas that share one layer. A folder holds the files
below it but those of a subfolder with a layer of its own and of tests/ and bench/. Includes name the header
alone, so a header's folder is found by its name. An include that has to reach up says why in a comment on its
line and passes. Every folder below the root that holds a source must lie in a layer.
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"(.*)$')
SOURCES = ('.h', '.hpp', '.c', '.cpp')
SKIPPED = ('tests', 'bench', 'build')


def main(root, layers):
    rank = {}
    for i, layer in enumerate(layers):
        for folder in layer.split(','):
            rank[os.path.normpath(folder)] = i

    def folder_of(path):
        while path not in rank:
            if path in ('', '.'):
                return None
            path = os.path.dirname(path)
        return path

    home = {}
    files = []
    unplaced = set()
    for top, subfolders, names in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED and not d.startswith('.'))
        relative = os.path.normpath(os.path.relpath(top, root))
        for name in sorted(names):
            if not name.endswith(SOURCES):
                continue
            folder = folder_of(relative)
            if folder is None:
                unplaced.add(relative)
                continue
            home[name] = folder
            files.append((folder, os.path.join(relative, name)))
    faults = ['%s/: a folder without a layer' % d for d in sorted(unplaced)]
    for folder, path in files:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = home.get(os.path.basename(match.group(1)))
                if target is not None and rank[target] > rank[folder] and '//' not in match.group(2):
                    faults.append('%s:%d includes %s/%s, a folder above its own' %
                                  (path, number, target, match.group(1)))
    for fault in faults:
        print(fault)
    print('%d layers, %d files, %d faults' % (len(layers), len(files), len(faults)))
    return 1 if faults or not files else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
