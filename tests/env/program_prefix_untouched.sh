#!/bin/sh
# Fails when anything in the program's Wine prefix (argument 1) is newer than the mark the first test left
# (argument 2): a test ran in the program's prefix, or the program was started meanwhile.
prefix=$1
started=$2
[ -d "$prefix" ] || exit 0
if [ ! -f "$started" ]; then
  echo "No mark of the tests' start: $started"
  exit 1
fi
changed=$(find "$prefix" -newer "$started" | head -n 20)
[ -z "$changed" ] && exit 0
echo "Changed in the program's Wine prefix during the tests:"
echo "$changed"
exit 1
