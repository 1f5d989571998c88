#!/usr/bin/env bash
# Creates the Wine prefixes of the build once: Chinese font substitutes and links, Wine's own fonts,
# unmanaged windows (Xvfb has no window manager). Later set-up steps add to the registry file.
# Argument: "program" (the prefix scripts/run.sh uses), "tests" (the tests' own), or none for both;
# the two are made the same way.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

case "${1:-both}" in
  program) prefixes=("$PROGRAM_PREFIX") ;;
  tests) prefixes=("$TEST_PREFIX") ;;
  both) prefixes=("$PROGRAM_PREFIX" "$TEST_PREFIX") ;;
  *) echo "usage: $0 [program|tests]" >&2; exit 2 ;;
esac

# A PostScript printer on FILE: (Wine lists none without CUPS) when the build has the tool; on every
# run, since the tool leaves an existing printer alone and a prefix may have lost it.
add_printer() {
  local tool="$BUILD/bin/SorvaneAddPrinter.exe"
  [ -f "$tool" ] || return 0
  "$WINE" "$tool" </dev/null >/dev/null 2>&1 || echo "Could not register the test printer" >&2
  "$WINESERVER" -w
}

# REG_MULTI_SZ as the hex(7) bytes regedit expects.
multi_sz() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' ',' | sed 's/^,//'
  printf '00,00,00,00'
}

write_registry_file() {
  echo 'Windows Registry Editor Version 5.00'
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
  for name in SimSun 宋体 NSimSun 新宋体 SimHei 黑体 "Microsoft YaHei" 微软雅黑; do
    echo "\"$name\"=\"WenQuanYi Micro Hei\""
  done
  echo
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]'
  local link
  link=$(multi_sz "wqy-microhei.ttc,WenQuanYi Micro Hei")
  for name in Tahoma "Tahoma Bold" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" \
              "MS Sans Serif" "Segoe UI" "Lucida Sans Unicode" "DejaVu Sans" "DejaVu Sans Bold"; do
    echo "\"$name\"=hex(7):$link"
  done
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
  echo '"Managed"="N"'
  echo
  # A crashing program ends at once instead of waiting in winedbg (a test until its time-out).
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]'
  echo '"Debugger"=""'
  echo '"Auto"="1"'
  echo
}

# Runs in a subshell of its own: it sets WINEPREFIX and DISPLAY for the prefix it makes.
prepare_prefix() {
  export WINEPREFIX="$1"
  local marker="$WINEPREFIX/.sorvane-ready"
  if [ -f "$marker" ]; then
    add_printer
    return 0
  fi

  echo "Creating the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  unset DISPLAY
  WINEDLLOVERRIDES="mscoree=;mshtml=" "$WINE" wineboot -i </dev/null >/dev/null 2>&1
  "$WINESERVER" -w

  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

  local reg="$BUILD/sorvane-prefix.reg"
  write_registry_file | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$reg"
  "$WINE" regedit /S "Z:${reg//\//\\}" </dev/null >/dev/null 2>&1
  "$WINESERVER" -w
  add_printer
  "$WINESERVER" -k 2>/dev/null || true
  touch "$marker"
}

for prefix in "${prefixes[@]}"; do
  ( prepare_prefix "$prefix" )
done
