#!/usr/bin/env bash
# Makes a copy of the tests' Wine prefix whose display has DPI dots per inch (LogPixels), as
# Windows has it at 125 % (120), 150 % (144) or 200 % (192), once.
# Usage: prepare_scaled_prefix.sh WINE BASE_PREFIX DPI   (with WINEPREFIX set to the copy)
set -euo pipefail
wine=$1
base=$2
dpi=$3
stamp=$WINEPREFIX/quorvel-test-prefix-dpi-$dpi
# Made again after the prefix it copies was made again.
baseStamp=$(ls -t "$base"/quorvel-test-prefix-* | head -n 1)
[[ -e $stamp && $stamp -nt $baseStamp ]] && exit 0
rm -rf "$WINEPREFIX"
cp -a "$base" "$WINEPREFIX"
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
# The registry reaches the prefix's files when the server ends.
"$(dirname "$wine")/wineserver" --wait
touch "$stamp"
