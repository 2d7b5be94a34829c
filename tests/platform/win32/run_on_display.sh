#!/usr/bin/env bash
# Runs a Windows program under Wine on the tests' private X server.
# Usage: run_on_display.sh STATE_DIR WINE PROGRAM [ARGUMENT...]
set -euo pipefail
stateDir=$1
shift
DISPLAY=:$(tr -d '[:space:]' <"$stateDir/display")
export DISPLAY
exec "$@"
