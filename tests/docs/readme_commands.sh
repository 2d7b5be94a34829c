#!/usr/bin/env bash
# Runs the commands that README.md shows in its console blocks ("$ " and the command, then the
# output it gives), from the top of the source tree as a reader would, and fails where the output
# differs from what the README shows. Programs under build/dev/ are taken from the build tree
# under test, so that every preset checks the same commands. Each such program must be one that
# the start command builds: the README has the reader run that first.
# Run as: readme_commands.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$(realpath --relative-to="$source_dir" "$2")
cd "$source_dir"

commands=()
outputs=()
in_block=0
while IFS= read -r line; do
  if ((!in_block)); then
    [[ $line == '```console' ]] && in_block=1
    continue
  fi
  if [[ $line == '```' ]]; then
    in_block=0
  elif [[ $line == '$ '* ]]; then
    commands+=("${line#'$ '}")
    outputs+=("")
  elif ((${#commands[@]})); then
    outputs[-1]+="$line"$'\n'
  fi
done <README.md

if ((${#commands[@]} == 0)); then
  echo "README.md shows no command in a console block" >&2
  exit 1
fi

# The words after --target in the start command's build, up to the next option.
built_by_start=$(awk '{ for (i = 1; i <= NF; ++i) if ($i == "--target") \
  for (j = i + 1; j <= NF && $j !~ /^-/; ++j) print $j }' scripts/start.sh)
failed=0
for index in "${!commands[@]}"; do
  command=${commands[index]}
  for program in $(grep -o 'build/dev/[^ |]*' <<<"$command" | sort -u); do
    if ! grep -qx -- "${program##*/}" <<<"$built_by_start"; then
      echo "README: '$command' runs ${program##*/}, which scripts/start.sh does not build" >&2
      failed=1
    fi
  done
  actual=$(bash -c "${command//build\/dev\//$build_dir/}" 2>&1 || true)
  expected=$(printf '%s' "${outputs[index]}")
  if [[ $actual != "$expected" ]]; then
    echo "README: '$command' gives (<), not what the README shows (>):" >&2
    diff <(printf '%s\n' "$actual") <(printf '%s\n' "$expected") >&2 || true
    failed=1
  fi
done
echo "README: ran ${#commands[@]} commands"
exit "$failed"
