#!/usr/bin/env bash
# Lets a program that crashes in the tests' Wine prefix end at once, with Wine's one line
# "Unhandled page fault on ... at address ..." and the exception's code as its exit status,
# instead of starting the debugger: winedbg, started for a crash, hangs here until the test's
# timeout. An empty debugger command is one that Wine cannot start, so it ends the program; with
# "Auto" at 1 it asks no one first, since a message box would wait for a click.
# Usage: wine_without_debugger.sh WINE   (with WINEPREFIX set)
set -euo pipefail
wine=$1
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
"$wine" reg add "$key" /v Debugger /t REG_SZ /d '' /f >/dev/null
"$wine" reg add "$key" /v Auto /t REG_SZ /d 1 /f >/dev/null
