#!/usr/bin/env bash
# Sets up, builds and starts Sorvane; until the program exists, lists what was built.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
bash "$here/setup.sh"
bash "$here/build.sh"
bash "$here/wineprefix.sh"
source "$here/env.sh"
if [ -f "$BUILD/bin/Sorvane.exe" ]; then
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$WINE" "$BUILD/bin/Sorvane.exe" "$@"
  fi
  exec "$WINE" "$BUILD/bin/Sorvane.exe" "$@"
fi
echo "Sorvane.exe is not built yet. Built in $BUILD/bin:"
ls -1 "$BUILD/bin"
