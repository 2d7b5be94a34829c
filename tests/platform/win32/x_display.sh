#!/usr/bin/env bash
# Starts a private X server for the tests, or stops the one started, by the process id that it
# left in STATE_DIR. The display's number is Xvfb's own choice of a free one.
# Usage: x_display.sh start|stop STATE_DIR
set -euo pipefail
command=$1
stateDir=$2
mkdir -p "$stateDir"
if [[ $command == start ]]; then
  rm -f "$stateDir/display" "$stateDir/xvfb.pid"
  # Its output goes to a file: CTest waits for every holder of the test's output to finish.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$stateDir/display" \
    >"$stateDir/xvfb.log" 2>&1 </dev/null &
  echo $! >"$stateDir/xvfb.pid"
  for _ in $(seq 100); do
    [[ -s $stateDir/display ]] && exit 0
    sleep 0.1
  done
  echo "Xvfb did not start; see $stateDir/xvfb.log" >&2
  exit 1
fi
if [[ -s $stateDir/xvfb.pid ]]; then
  kill "$(cat "$stateDir/xvfb.pid")" 2>/dev/null || true
  rm -f "$stateDir/xvfb.pid" "$stateDir/display"
fi
