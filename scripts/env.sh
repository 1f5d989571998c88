# Sourced by the scripts: where the build and the Wine prefixes live, and the environment of every Wine run.
# The program (scripts/run.sh) runs in its own prefix; the tests run in another, made the same way, so that
# no test leaves files, settings or recent-file entries where the user works.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SORVANE_BUILD:-$ROOT/build}"
PROGRAM_PREFIX="$BUILD/wineprefix"
TEST_PREFIX="$BUILD/wineprefix-tests"
export WINEPREFIX="$PROGRAM_PREFIX"
export WINEDEBUG=-all
export WINEARCH=win64
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64
