#!/bin/sh
# What the tests must leave as they found it: the program's folder and its Wine prefix.
#   record <snapshot> <folder>...  before the first test: what each folder holds, or that it does not exist;
#   check <snapshot> <folder>...   after the last: fails on any difference (a test wrote there, or the program
#                                  was started meanwhile).
# Every entry counts by kind and path, every file by its contents' MD5; programs and libraries (.exe, .dll), the
# build's and Wine's, by size and modification time instead.
set -u
mode=$1
snapshot=$2
shift 2

describe() {
  for folder in "$@"; do
    if [ ! -e "$folder" ]; then
      echo "absent $folder"
      continue
    fi
    echo "present $folder"
    (
      cd "$folder" || exit 1
      find . ! -name . ! -type f -printf '%p (%y)\n'
      find . -type f \( -iname '*.exe' -o -iname '*.dll' \) -printf '%p %s bytes, modified %T@\n'
      find . -type f ! -iname '*.exe' ! -iname '*.dll' -exec md5sum {} + | sed 's/^\([0-9a-f]*\) [ *]\(.*\)$/\2 md5 \1/'
    ) | LC_ALL=C sort
  done
}

case "$mode" in
  record)
    mkdir -p "$(dirname "$snapshot")"
    describe "$@" > "$snapshot"
    ;;
  check)
    if [ ! -f "$snapshot" ]; then
      echo "No record of the folders from before the tests: $snapshot"
      exit 1
    fi
    now=$(mktemp)
    describe "$@" > "$now"
    changes=$(diff "$snapshot" "$now" | grep '^[<>]' | head -n 40)
    rm -f "$now"
    [ -z "$changes" ] && exit 0
    echo "Changed in the program's folder or Wine prefix while the tests ran (< before, > after):"
    echo "$changes"
    exit 1
    ;;
  *)
    echo "usage: $0 record|check <snapshot> <folder>..." >&2
    exit 2
    ;;
esac
