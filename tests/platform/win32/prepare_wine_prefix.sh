#!/usr/bin/env bash
# Makes the tests' Wine prefix once: Wine's first start in a new prefix, without the offers to
# install .NET and a browser engine, which would wait for a click; then Courier New, which Wine
# does not have, stands for Liberation Mono of the same metrics, in this prefix only.
# Usage: prepare_wine_prefix.sh WINE   (with WINEPREFIX set)
set -euo pipefail
wine=$1
wineDir=$(dirname "$wine")
export WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot --init
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ \
  /d 'Liberation Mono' /f
# The registry reaches the prefix's files when the server ends.
"$wineDir/wineserver" --wait
