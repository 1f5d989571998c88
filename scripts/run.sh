#!/usr/bin/env bash
# Sets up, builds and starts Sorvane (arguments go to the program, e.g. a design file to open).
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
bash "$here/setup.sh"
bash "$here/build.sh"
bash "$here/wineprefix.sh" program
source "$here/env.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display (DISPLAY is not set): Sorvane runs on a virtual screen (xvfb-run), where nobody sees it." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$WINE" "$BUILD/bin/Sorvane.exe" "$@"
fi
exec "$WINE" "$BUILD/bin/Sorvane.exe" "$@"
