#!/usr/bin/env bash
# Installs the cross toolchain with zlib, Wine, Xvfb, the Chinese locale and fonts, and ghostscript (the print test's
# PostScript is rendered to pictures; the build makes the user manual's PDF with it). Idempotent.
set -euo pipefail

packages=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 wine xvfb xauth
          fonts-wqy-microhei fonts-wine locales python3 ghostscript)

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# Wine gives code page 936 only when zh_CN.UTF-8 really exists.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  echo "Generating the zh_CN.UTF-8 locale"
  $SUDO localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
