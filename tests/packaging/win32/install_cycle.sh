#!/usr/bin/env bash
# Installs, upgrades and uninstalls Quorvel with msiexec in a new Wine prefix, and looks at each
# step as a Windows user and an administrator would: the files in Program Files, the Start-menu
# shortcut and what it starts, the entry among the installed programs, the programs' versions,
# the dialog on the screen; a newer installer replacing the older one, an older one refused; and
# an uninstall that takes away all that the install made and leaves the user's settings.
# Usage: install_cycle.sh PREFIX DISPLAY_STATE_DIR WINE PROBE MSI FILES NEXT_MSI NEXT_FILES
#   PREFIX, a folder that the test makes anew; FILES, the folder of the files that MSI installs
#   (and NEXT_FILES those of NEXT_MSI, a later version); PROBE, install_probe.exe.
set -uo pipefail
prefix=$1
displayState=$2
wine=$3
probe=$4
msi=$5
files=$6
nextMsi=$7
nextFiles=$8
wineserver=$(dirname "$wine")/wineserver

export WINEPREFIX=$prefix WINEDEBUG=-all
# No .NET or browser engine to offer, and no menu entries on this machine's own desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
DISPLAY=:$(tr -d '[:space:]' <"$displayState/display")
export DISPLAY

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect() {  # WHAT FOUND WANTED
  [[ $2 == "$3" ]] || fail "$1: '$2', expected '$3'"
}

rm -rf "$prefix" "$prefix.tmp"
mkdir -p "$prefix" "$prefix.tmp"
# Wine's server makes a folder of its own under TMPDIR for its socket, which would outlive the
# prefix made anew at each run: it goes beside the prefix, made anew with it.
export TMPDIR=$prefix.tmp
# A server for this prefix alone, its output away from CTest's, ended however the test ends.
"$wineserver" -p </dev/null >/dev/null 2>&1
trap '"$wineserver" -k 2>/dev/null' EXIT
if ! "$wine" wineboot --init </dev/null >"$prefix.wineboot.log" 2>&1; then
  echo "FAIL: wineboot --init; see $prefix.wineboot.log"
  exit 1
fi

program_files=$prefix/drive_c/Program\ Files/Quorvel
installed='C:\Program Files\Quorvel'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
settings_key='HKCU\Software\Quorvel\Quorvel\setup'
environment_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'

property() {  # MSI NAME: a property of the installer's database
  msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name { print $2 }'
}
# The value of NAME in the lines of reg query: "    NAME    REG_SZ    VALUE".
value_of() {
  tr -d '\r' | sed -n "s/^ *$1 \{4\}REG_[A-Z_]* \{4\}//p"
}
registry_value() {  # KEY NAME
  "$wine" reg query "$1" /v "$2" 2>/dev/null | value_of "$2"
}
# The keys of the installed programs that carry Quorvel's name.
quorvel_entries() {
  "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { key = $0 } $1 == "DisplayName" && $3 == "Quorvel" { print key }'
}
probe() {  # COMMAND PATH KEY
  "$wine" "$probe" "$1" "$2" 2>&1 | tr -d '\r' | awk -F= -v key="$3" '$1 == key { print $2 }'
}
shortcuts() {
  find "$prefix/drive_c" -iname 'Quorvel.lnk'
}
unix_path() {
  "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'
}

# What an installation of MSI, from FILES, must look like.
check_installed() {
  local msi=$1 files=$2 version product entry shortcut icon
  version=$(property "$msi" ProductVersion)
  product=$(property "$msi" ProductCode)
  for file in Quorvel.exe quorvel-check.exe README.txt LICENSE.txt; do
    cmp -s "$files/$file" "$program_files/$file" || fail "$version: $file not installed as built"
  done

  expect "$version: entries among the installed programs" "$(quorvel_entries)" \
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
  entry="$uninstall_key\\$product"
  expect "$version: entry's version" "$(registry_value "$entry" DisplayVersion)" "$version"
  expect "$version: entry's publisher" "$(registry_value "$entry" Publisher)" \
    "$(property "$msi" Manufacturer)"
  expect "$version: entry's uninstall command" "$(registry_value "$entry" UninstallString)" \
    "MsiExec.exe /X$product"
  # "Apps and features" shows an installer's product with the icon that the installer kept.
  icon=$("$wine" reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null |
    value_of ProductIcon)
  [[ -n $icon && -s $(unix_path "$icon") ]] || fail "$version: no product icon ($icon)"

  shortcut=$(shortcuts)
  if [[ $(wc -l <<<"$shortcut") -ne 1 || ! -s $shortcut ]]; then
    fail "$version: Start-menu shortcuts: '$shortcut', expected one"
  else
    expect "$version: the shortcut's program" "$(probe shortcut "$shortcut" target)" \
      "$installed\\Quorvel.exe"
    [[ $(probe shortcut "$shortcut" directory) == *\\Documents\\ ]] ||
      fail "$version: the shortcut does not start Quorvel in the user's documents"
    [[ -s $(unix_path "$(probe shortcut "$shortcut" icon)") ]] || fail "$version: no shortcut icon"
  fi
}

# The first installation, of a machine that has never had Quorvel, leaves the PATH alone.
path=$(registry_value "$environment_key" PATH)
"$wine" msiexec /i "$msi" /qn
expect "msiexec /i" $? 0
check_installed "$msi" "$files"
expect "PATH after the default installation" "$(registry_value "$environment_key" PATH)" "$path"
# The programs carry the installer's version, and the one that the shortcut starts opens its
# dialog, and closes when asked.
version=$(property "$msi" ProductVersion)
for program in Quorvel.exe quorvel-check.exe; do
  expect "$program's product version" "$(probe version "$installed\\$program" ProductVersion)" \
    "$version"
  expect "$program's file version" "$(probe version "$installed\\$program" FileVersion)" \
    "$version"
done
expect "quorvel-check --version" \
  "$("$wine" "$installed\\quorvel-check.exe" --version 2>&1 | tr -d '\r' | head -n 1)" \
  "quorvel-check (Quorvel) $version"
said=$("$wine" "$probe" dialog "$installed\\Quorvel.exe" 2>&1 | tr -d '\r')
expect "Quorvel.exe's window" "$said" $'title=Quorvel\nelement-set box=yes\nstatus=0'

# The user's own settings, as Quorvel keeps them.
"$wine" reg add "$settings_key" /v NoradID /t REG_SZ /d '98,123' /f >/dev/null

# A newer version replaces the older in place, here with the checker's folder on the PATH; the
# older cannot then go over it.
oldProduct=$(property "$msi" ProductCode)
"$wine" msiexec /i "$nextMsi" /qn ADDLOCAL=ALL
expect "msiexec /i of the newer version" $? 0
check_installed "$nextMsi" "$nextFiles"
expect "PATH with the checker's folder" "$(registry_value "$environment_key" PATH)" \
  "$path;$installed\\"
"$wine" reg query "$uninstall_key\\$oldProduct" >/dev/null 2>&1 &&
  fail "the older version's entry outlived the upgrade"
"$wine" msiexec /i "$msi" /qn
[[ $? -ne 0 ]] || fail "msiexec /i of the older version over the newer succeeded"
expect "entries after the older version's refusal" "$(quorvel_entries | wc -l)" 1

# The uninstall takes all away but the user's settings.
"$wine" msiexec /x "$(property "$nextMsi" ProductCode)" /qn
expect "msiexec /x" $? 0
[[ -e $program_files ]] && fail "Program Files\\Quorvel is still there: $(ls -A "$program_files")"
[[ -z $(shortcuts) ]] || fail "a shortcut is still there: $(shortcuts)"
expect "entries after the uninstall" "$(quorvel_entries)" ""
# Wine's installer leaves the separator that went in with the folder.
expect "PATH after the uninstall" "$(registry_value "$environment_key" PATH | sed 's/;$//')" \
  "$path"
expect "the user's settings after the uninstall" "$(registry_value "$settings_key" NoradID)" \
  "98,123"
# Nothing else in the machine's registry names Quorvel, once the server has written it out.
"$wineserver" -k
"$wineserver" -w
leftovers=$(grep -i -n 'quorvel' "$prefix/system.reg")
[[ -z $leftovers ]] || fail "the machine's registry still names Quorvel: $leftovers"
leftovers=$(find "$prefix/drive_c" -iname '*quorvel*')
[[ -z $leftovers ]] || fail "files left: $leftovers"

if [[ $failures -gt 0 ]]; then
  echo "$failures failures"
  exit 1
fi
echo "installed, upgraded and uninstalled"
