#!/usr/bin/env bash
# Installs a build into an empty folder, as the Debian package does, and looks at the result as
# a desktop and its user would: the programs start, the desktop entry and the metainfo pass
# their validators, the entry's program and icon are found at every size, every program has a
# manual page that formats without a warning, and the package's documents are there.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null; then
  echo "FAIL: cmake --install"
  exit 1
fi
usr=$root/usr

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Prints what a validator said, and counts it as a failure when it said anything: hints too.
quiet_or_fail() {
  local what=$1 said
  shift
  said=$("$@" 2>&1) || true
  [[ -z $said ]] || fail "$what: $said"
}

for program in quorvel quorvel-check; do
  [[ -x $usr/bin/$program ]] || fail "no program bin/$program"
done
"$usr/bin/quorvel-check" --version >/dev/null || fail "bin/quorvel-check --version"
# The dialog runs until it is closed; one that is still running after a while has started.
XDG_CONFIG_HOME=$root/config XDG_RUNTIME_DIR=$root QT_QPA_PLATFORM=offscreen \
  timeout 2 "$usr/bin/quorvel"
[[ $? -eq 124 ]] || fail "bin/quorvel ended at start"

desktop=$usr/share/applications/quorvel.desktop
quiet_or_fail "desktop-file-validate" desktop-file-validate "$desktop"
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $usr/bin/$exec ]] || fail "the desktop entry starts '$exec', which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for picture in "$source"/res/icons/quorvel-*.png; do
  size=${picture##*-}
  size=${size%.png}
  installed=$usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  if [[ ! -f $installed ]]; then
    fail "no icon '$icon' at ${size}x$size"
  elif ! file "$installed" | grep -q "PNG image data, $size x $size,"; then
    fail "the icon at ${size}x$size is $(file -b "$installed")"
  fi
done
[[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon '$icon'"

# validate-tree also finds the desktop entry that the metainfo launches.
metainfo=("$usr"/share/metainfo/*.metainfo.xml)
[[ -f ${metainfo[0]} ]] || fail "no metainfo"
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "$(appstreamcli validate-tree --no-net "$root")"

for program in "$usr"/bin/*; do
  page=$usr/share/man/man1/${program##*/}.1.gz
  if [[ ! -f $page ]]; then
    fail "no manual page for ${program##*/}"
    continue
  fi
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
    2>&1 >/dev/null)
  [[ -z $said ]] || fail "man ${program##*/}: $said"
done

[[ -f $usr/share/doc/quorvel/copyright ]] || fail "no doc/quorvel/copyright"

[[ $failures -eq 0 ]] || exit 1
echo "installation as expected: $(find "$root" -type f | wc -l) files"
