#!/usr/bin/env bash
# Static analysis of our own sources: their layout against .clang-format, then clang-tidy with
# .clang-tidy and cppcheck, both from the dev build's compile database, for the fuzz targets,
# which clang alone builds, from the fuzz preset's, and for the benchmarks, which only the
# optimised build has, from the release preset's.
# Run it after the dev build, whose moc output the Qt sources include. Prints every finding and
# exits non-zero if there is any.
#
# clang-tidy, the slow part, runs again only on a source whose inputs changed since it last
# passed: what it reads is recorded, as a hash, in ~/.cache/quorvel-lint (LINT_CACHE) once it
# passes clean. Remove that folder for a full run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/dev
fuzz_build=build/fuzz
release_build=build/release
jobs=${LINT_JOBS:-2}

if [[ ! -f $build/compile_commands.json ]]; then
  echo "lint: $build/compile_commands.json is missing; build the dev preset first" >&2
  exit 2
fi
# Every C++ source and header of the tree, committed or not yet, as .clang-format lays it out.
start=$SECONDS
mapfile -t layout_sources < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')
format_status=0
clang-format --dry-run -Werror "${layout_sources[@]}" || format_status=$?
echo "lint: clang-format over ${#layout_sources[@]} files in $((SECONDS - start)) s"

# Configuring the fuzz preset writes its compile commands, which is all the lint needs of it.
[[ -f $fuzz_build/compile_commands.json ]] || cmake --preset fuzz >/dev/null
# Of the release build the benchmarks need their compile commands and the moc output of their own
# sources, which their autogen targets make without building the libraries first.
[[ -f $release_build/compile_commands.json ]] || cmake --preset release >/dev/null
mapfile -t bench_autogen < <(find "$release_build/bench/CMakeFiles" -maxdepth 1 \
  -name '*_autogen.dir' -printf '%f\n' | sed 's/\.dir$//')
if ((${#bench_autogen[@]})); then
  cmake --build "$release_build" --target "${bench_autogen[@]}" >/dev/null
fi

# The sources in a build's database that match a pattern, outside the build tree (no moc or
# resource file).
sources_of() {
  sed -n 's/^ *"file": "\(.*\)"$/\1/p' "$1/compile_commands.json" | grep -v "^$root/build" |
    grep -- "$2" | sort
}
mapfile -t sources < <(sources_of "$build" .)
mapfile -t fuzz_sources < <(sources_of "$fuzz_build" "^$root/tests/fuzz/")
mapfile -t bench_sources < <(sources_of "$release_build" "^$root/bench/")

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

export LINT_CACHE=${LINT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-lint}
mkdir -p "$LINT_CACHE"
find "$LINT_CACHE" -type f -mtime +60 -delete
# What every source's verdict depends on besides the source: the tools' versions, every
# .clang-tidy of the tree and this script, which says how clang-tidy is run.
LINT_SETUP=$({
  clang-tidy --version
  clang++ --version
  cat scripts/lint.sh
  find . -name .clang-tidy -not -path './build/*' | sort | while read -r config; do
    echo "$config"
    cat "$config"
  done
} | sha256sum)
export LINT_SETUP

# The hash of all that clang-tidy reads for a source: the setup above, the compile command, and
# the source as clang's preprocessor gives it with everything it includes, comments kept (a
# NOLINT is a comment). The root's path is left out, so that a record serves every clone.
lint_key() {
  local root=$1 build=$2 source=$3 directory command index
  IFS=$'\t' read -r directory command < <(awk -v file="$source" '
    function value() { text = $0; sub(/^  "[a-z]*": "/, "", text); sub(/",?$/, "", text); return text }
    /^  "directory": / { directory = value() }
    /^  "command": / { command = value() }
    /^  "file": / && value() == file {
      gsub(/\\\\/, "\001", command); gsub(/\\"/, "\"", command); gsub(/\001/, "\\", command)
      print directory "\t" command
      exit
    }' "$build/compile_commands.json")
  [[ -n $command ]] || return 1
  local -a words arguments=()
  eval "words=($command)"
  # The compiler's own arguments less its output: clang++ preprocesses, whatever compiled.
  for ((index = 1; index < ${#words[@]}; ++index)); do
    case ${words[index]} in
      -o) ((++index)) ;;
      -c) ;;
      *) arguments+=("${words[index]}") ;;
    esac
  done
  {
    echo "$LINT_SETUP"
    echo "$directory"
    echo "$command"
    (cd "$directory" && clang++ -Wno-unknown-warning-option "${arguments[@]}" -E -C -o -)
  } | sed "s#$root#.#g" | sha256sum | cut -d ' ' -f 1
}

# One log per source, printed whole once all have run, so that findings never interleave.
# The dev database is GCC's, so clang-tidy is told to let GCC-only warning options pass.
tidy_one() {
  local root=$1 logs=$2 build=$3 source=$4 log key
  log="$logs/$(echo "${source#"$root"/}" | tr / _).log"
  if key=$(lint_key "$root" "$build" "$source" 2>/dev/null) && [[ -e $LINT_CACHE/$key ]]; then
    touch "$LINT_CACHE/$key" "$log.unchanged"
    return
  fi
  if clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option "$source" >"$log" \
    2>"$log.err"; then
    [[ -s $log || -z $key ]] || : >"$LINT_CACHE/$key"
  else
    # A clang-tidy that crashed (on a full disk, say) may say nothing: the run fails all the same.
    local status=$?
    cat "$log.err" >>"$log"
    [[ -s $log ]] || echo "$source: clang-tidy ended with status $status and said nothing" >"$log"
  fi
  rm -f "$log.err"
  [[ -s $log ]] || rm -f "$log"
}
export -f lint_key tidy_one

start=$SECONDS
total=$((${#sources[@]} + ${#fuzz_sources[@]} + ${#bench_sources[@]}))
echo "lint: clang-tidy over $total sources, $jobs at a time"
{
  for source in "${sources[@]}"; do printf '%s\0%s\0' "$build" "$source"; done
  for source in "${fuzz_sources[@]}"; do printf '%s\0%s\0' "$fuzz_build" "$source"; done
  for source in "${bench_sources[@]}"; do printf '%s\0%s\0' "$release_build" "$source"; done
} | xargs -0 -n 2 -P "$jobs" bash -c 'tidy_one "$@"' _ "$root" "$logs" || true
unchanged=$(find "$logs" -name '*.unchanged' | wc -l)
tidy_failed=0
if compgen -G "$logs/*.log" >/dev/null; then
  tidy_failed=1
  cat "$logs"/*.log
fi
# A finding in a header comes once from each source that includes it: counted once.
finding='^[^ ]+:[0-9]+:[0-9]+: (warning|error):'
tidy_findings=$(cat "$logs"/*.log 2>/dev/null | grep -E "$finding" | sort -u | wc -l || true)
echo "lint: clang-tidy found $tidy_findings in $((SECONDS - start)) s" \
  "($unchanged sources unchanged since they last passed)"

# cppcheck reads the same commands without the moc include folders: the generated code is not
# ours, and its guard against a missing <QObject> stops cppcheck, which reads no Qt header.
# cppcheck's own Qt library predates Qt 6; scripts/cppcheck_qt6.cfg adds what it lacks.
start=$SECONDS
cppcheck_status=0
# It refuses a database that names a file not made yet, as the release build's does: it reads only
# the entries for the sources under a folder.
cppcheck_over() {
  awk -v prefix="\"file\": \"$2" '
    BEGIN { print "[" }
    /^\{/ { entry = ""; keep = 0 }
    /^  "file": / { keep = index($0, prefix) == 3 }
    /^\}/ { if (keep) { printf "%s%s}", separator, entry; separator = ",\n" } next }
    { entry = entry $0 "\n" }
    END { print "\n]" }' "$1/compile_commands.json" |
    sed 's# -I[^ ]*_autogen/include##g' >"$logs/cppcheck_commands.json"
  # Its work folder in the build tree keeps each file's results until the file changes.
  mkdir -p "$1/cppcheck"
  cppcheck --project="$logs/cppcheck_commands.json" -i "$root/build" --cppcheck-build-dir="$1/cppcheck" \
    --library=qt --library=scripts/cppcheck_qt6.cfg --library=googletest \
    --enable=warning,performance,portability \
    --inline-suppr --error-exitcode=1 --quiet \
    --template='{file}:{line}:{column}: {severity}: {message} [{id}]' || cppcheck_status=$?
}
cppcheck_over "$build" "$root/"
cppcheck_over "$fuzz_build" "$root/tests/fuzz/"
cppcheck_over "$release_build" "$root/bench/"
echo "lint: cppcheck done in $((SECONDS - start)) s"

if ((format_status || tidy_failed || cppcheck_status)); then
  echo "lint: failed" >&2
  exit 1
fi
echo "lint: clean"
