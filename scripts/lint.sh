#!/usr/bin/env bash
# Static analysis of our own sources: clang-tidy with .clang-tidy, then cppcheck, both from the
# dev build's compile database. Run it after the dev build, whose moc output the Qt sources
# include. Prints every finding and exits non-zero if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/dev
database=$build/compile_commands.json
jobs=${LINT_JOBS:-2}

if [[ ! -f $database ]]; then
  echo "lint: $database is missing; build the dev preset first" >&2
  exit 2
fi

# Our translation units: the database's sources outside the build tree (no moc or resource file).
# The database is GCC's, so clang-tidy is told to let GCC-only warning options pass.
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)"$/\1/p' "$database" | grep -v "^$root/build" | sort)

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# One log per source, printed whole once all have run, so that findings never interleave.
tidy_one() {
  local log
  log="$3/$(echo "${4#"$1"/}" | tr / _).log"
  clang-tidy -p "$2" --quiet --extra-arg=-Wno-unknown-warning-option "$4" >"$log" 2>"$log.err" || cat "$log.err" >>"$log"
  rm -f "$log.err"
  [[ -s $log ]] || rm -f "$log"
}
export -f tidy_one

start=$SECONDS
echo "lint: clang-tidy over ${#sources[@]} sources, $jobs at a time"
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'tidy_one "$@"' _ "$root" "$build" "$logs" || true
tidy_failed=0
if compgen -G "$logs/*.log" >/dev/null; then
  tidy_failed=1
  cat "$logs"/*.log
fi
tidy_findings=$(cat "$logs"/*.log 2>/dev/null | grep -cE '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' || true)
echo "lint: clang-tidy found $tidy_findings in $((SECONDS - start)) s"

# cppcheck reads the same commands without the moc include folders: the generated code is not
# ours, and its guard against a missing <QObject> stops cppcheck, which reads no Qt header.
# cppcheck's own Qt library predates Qt 6; scripts/cppcheck_qt6.cfg adds what it lacks.
start=$SECONDS
sed 's# -I[^ ]*_autogen/include##g' "$database" >"$logs/cppcheck_commands.json"
cppcheck_status=0
cppcheck --project="$logs/cppcheck_commands.json" -i "$root/build" \
  --library=qt --library=scripts/cppcheck_qt6.cfg --library=googletest \
  --enable=warning,performance,portability \
  --inline-suppr --error-exitcode=1 --quiet \
  --template='{file}:{line}:{column}: {severity}: {message} [{id}]' || cppcheck_status=$?
echo "lint: cppcheck done in $((SECONDS - start)) s"

if ((tidy_failed || cppcheck_status)); then
  echo "lint: failed" >&2
  exit 1
fi
echo "lint: clean"
