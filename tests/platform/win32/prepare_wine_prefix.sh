#!/usr/bin/env bash
# Makes the tests' Wine prefix, once: Wine's first start in a new prefix, without the offers to
# install .NET and a browser engine, which would wait for a click. Then, in this prefix only:
# Courier New and Arial, which Wine does not have, stand for Liberation Mono and Liberation Sans
# of the same metrics; and the windows open on a desktop that Wine draws itself, frames and
# captions included, so that no window waits on a window manager that the private X server does
# not have; and links take Windows' own link colour, where Wine's is a pale grey.
# Usage: prepare_wine_prefix.sh WINE   (with WINEPREFIX set)
set -euo pipefail
wine=$1
wineDir=$(dirname "$wine")
# Named after what it holds, so that a prefix made before a change is made again.
stamp=$WINEPREFIX/quorvel-test-prefix-fonts-desktop-links
[[ -e $stamp ]] && exit 0

export WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot --init
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ \
  /d 'Liberation Mono' /f
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1280x1024 /f
"$wine" reg add 'HKCU\Control Panel\Colors' /v HotTrackingColor /t REG_SZ /d '0 102 204' /f
# The registry reaches the prefix's files when the server ends.
"$wineDir/wineserver" --wait
touch "$stamp"
