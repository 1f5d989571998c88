"""Checks the program's resource ids: no two names of one kind share a number.

Usage: check_ids.py <ids header>...

Every folder numbers its own resources in its ids header, and the numbering interleaves across folders, so
nothing but this check keeps two folders from handing out one number twice. A name's kind comes from its
prefix. Some kinds meet in one resource table and are checked together: a command's prompt is the string
of the command's number, a frame or document resource has its title string and icon under its own number,
and a bar's toolbar resource has a bitmap and a control id of its own number. Names that share a number by
design are listed in SHARED_BY_DESIGN. A *_FIRST/*_LAST pair names a range of numbers, which no other name
of its tables may enter.
"""
import collections
import re
import sys

# Prefix -> kind, longest prefix first.
KINDS = [
    ('IDD_', 'dialog'),
    ('IDC_', 'control'),
    ('IDS_', 'string'),
    ('IDB_', 'bitmap'),
    ('IDR_', 'resource'),
    ('IDI_', 'icon'),
    ('ID_', 'command'),
]

# The resource tables a kind's numbers also land in.
ALSO_IN = {
    'command': ['string'],                       # status prompt and tool tip
    'control': ['string'],                       # a dialog bar's tool tips
    'resource': ['string', 'icon', 'bitmap', 'control'],  # title or document string, icon, a toolbar's
                                                          # bitmap, a bar's control id
}

# Pairs of kinds whose names share a number by design, when the names differ only in their prefixes.
SHARED_BY_DESIGN = [
    ('command', 'string', "a command and the text of its menu item (ID_FUNCCODE_FIRST, IDS_FUNCCODE_FIRST)"),
    ('resource', 'bitmap', "a bar's toolbar resource and its bitmap"),
    ('resource', 'control', "a bar's resource and its control id"),
]

DEFINE = re.compile(r'^\s*#\s*define\s+([A-Z][A-Z0-9_]*)\s+(0[xX][0-9A-Fa-f]+|\d+)\b')


def kind_of(name):
    for prefix, kind in KINDS:
        if name.startswith(prefix):
            return kind, name[len(prefix):]
    return None, None


def read_names(paths):
    """name -> (number, header); the errors of names defined twice or of no known kind."""
    names, errors = {}, []
    for path in paths:
        with open(path, encoding='utf-8') as header:
            for line in header:
                match = DEFINE.match(line)
                if not match:
                    continue
                name, number = match.group(1), int(match.group(2), 0)
                if kind_of(name)[0] is None:
                    errors.append('%s: %s has no known kind (prefixes: %s)' %
                                  (path, name, ', '.join(p for p, _ in KINDS)))
                elif name in names:
                    errors.append('%s: %s is already defined in %s' % (path, name, names[name][1]))
                else:
                    names[name] = (number, path)
    return names, errors


def shared_by_design(first, second):
    (kind_a, rest_a), (kind_b, rest_b) = kind_of(first), kind_of(second)
    return rest_a == rest_b and any({kind_a, kind_b} == {a, b} for a, b, _ in SHARED_BY_DESIGN)


def tables_of(name):
    kind = kind_of(name)[0]
    return [kind] + ALSO_IN.get(kind, [])


def ranges_of(names):
    """(first name, stem, first, last) of every pair like ID_X_FIRST/ID_X_LAST or ID_X_FIRST_Y/ID_X_LAST_Y."""
    result = []
    for name, (number, _) in names.items():
        match = re.match(r'(.*)_FIRST(.*)$', name)
        if match and match.group(1) + '_LAST' + match.group(2) in names:
            last = names[match.group(1) + '_LAST' + match.group(2)][0]
            result.append((name, match.group(1), number, last))
    return result


def check(names):
    tables = collections.defaultdict(lambda: collections.defaultdict(list))
    for name, (number, _) in names.items():
        for table in tables_of(name):
            tables[table][number].append(name)
    clashes = collections.defaultdict(list)  # (first, second) -> tables
    for table, numbers in sorted(tables.items()):
        for sharing in numbers.values():
            sharing = sorted(sharing)
            for i, first in enumerate(sharing):
                for second in sharing[i + 1:]:
                    if not shared_by_design(first, second):
                        clashes[(first, second)].append(table)
    errors = ['%s (%s) and %s (%s) are both %d in the %s table' %
              (first, names[first][1], second, names[second][1], names[first][0], ' and '.join(found))
              for (first, second), found in sorted(clashes.items())]
    # Numbers inside a range belong to it: another name there, in one of the range's tables, takes one of them.
    for range_name, stem, first, last in sorted(ranges_of(names)):
        for name, (number, path) in sorted(names.items()):
            if first < number < last and not name.startswith(stem + '_') and \
                    set(tables_of(name)) & set(tables_of(range_name)):
                errors.append('%s: %s (%d) lies in the range of %s (%d-%d)' % (path, name, number, range_name,
                                                                                   first, last))
    return errors


def main(paths):
    names, errors = read_names(paths)
    errors += check(names)
    for error in errors:
        print(error)
    print('%d names in %d headers, %d problems' % (len(names), len(paths), len(errors)))
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
