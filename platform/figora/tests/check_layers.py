"""Checks that the engine's folders read bottom-up: no file includes a header of a folder above its own.

Usage: check_layers.py <engine folder> <folder>...   (the folders from the bottom layer up)

Includes name the header alone, so a header's folder is found by its name. An include that has to reach up says
why in a comment on its line and passes. Every folder of the engine but tests/ and bench/ must have its layer.
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"(.*)$')


def main(root, layers):
    rank = {folder: i for i, folder in enumerate(layers)}
    unplaced = [d for d in sorted(os.listdir(root))
                if os.path.isdir(os.path.join(root, d)) and d not in rank and d not in ('tests', 'bench')]
    home = {}
    for folder in layers:
        for name in os.listdir(os.path.join(root, folder)):
            home[name] = folder
    faults = ['%s/: a folder without a layer' % d for d in unplaced]
    for folder in layers:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            path = os.path.join(root, folder, name)
            if not os.path.isfile(path):
                continue
            with open(path, encoding='utf-8', errors='replace') as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = home.get(os.path.basename(match.group(1)))
                    if target is not None and rank[target] > rank[folder] and '//' not in match.group(2):
                        faults.append('%s/%s:%d includes %s/%s, a folder above its own' %
                                      (folder, name, number, target, match.group(1)))
    for fault in faults:
        print(fault)
    print('%d layers, %d faults' % (len(layers), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
