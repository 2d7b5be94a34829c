#!/usr/bin/env bash
# Times the "Clipboard" button's wait for the text against an X11 owner that answers at once,
# late or never, under a virtual X server. Usage: bench/run-clipboard-wait.sh [clipboard_wait]
set -euo pipefail
tool=$(realpath "${1:-build/release/bench/clipboard_wait}")
xvfb-run -a bash -c '
  for mode in prompt late silent; do
    "$0" own "$mode" & owner=$!
    sleep 1
    "$0" read "$mode"
    kill "$owner"; wait "$owner" 2>/dev/null || true
  done
  "$0" read "no owner"
' "$tool" 2>/dev/null
