#!/usr/bin/env bash
# Sets up, builds, and runs every test program through Wine under one Xvfb.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
bash "$here/setup.sh"
bash "$here/build.sh"
bash "$here/wineprefix.sh" tests
source "$here/env.sh"
# The tests' own prefix; ctest sets it for each test as well, and checks the program's prefix stayed untouched.
export WINEPREFIX="$TEST_PREFIX"
cd "$BUILD"
# Tests labelled "screenshots" leave their pictures here, to be looked at after the run.
export SORVANE_SCREENSHOTS="$BUILD/screenshots"
mkdir -p "$SORVANE_SCREENSHOTS"
# A test program that Wine loses to an X race (BadWindow while a window is destroyed) gets one more run; the
# programs that passed only then are named after the summary, so a flaky test is seen and mended, not hidden.
log="$BUILD/Testing/Temporary/LastTest.log"
rm -f "$log"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2 "$@" </dev/null || status=$?
# ctest's log has one entry ("N/M Test: name" ... "Test Passed.") per run; a second entry means a retry.
if [ -f "$log" ]; then
  retried=$(awk '/^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, " Test: ") + 7); runs[name]++ }
                 /^Test Passed\.$/ && runs[name] > 1 { print name }' "$log" | sort -u | tr '\n' ' ')
  if [ -n "$retried" ]; then echo "Passed only on the second run: ${retried% }"; fi
fi
exit "$status"
