#!/usr/bin/env bash
# Spoils copies of the installer, one fault each, and checks that the tables' check finds each.
# Usage: msi_tables_faults.sh MSI CHECKER   (CHECKER, check_msi_tables.py)
set -uo pipefail
msi=$1
checker=$2
version=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case: the change, in the installer's SQL, and the words that the check must say.
cases=(
  "DELETE FROM \`Directory\` WHERE \`Directory\` = 'PersonalFolder'|WkDir names PersonalFolder, which Directory does not hold"
  "UPDATE \`Component\` SET \`Attributes\` = 0 WHERE \`Component\` = 'Checker'|Component Checker: in a 64-bit folder, not marked 64-bit"
  "UPDATE \`Component\` SET \`ComponentId\` = '{B5339ED6-C86D-4146-B2FE-85B1EF3B97C4}' WHERE \`Component\` = 'Readme'|Component Readme: its GUID is another's too"
  "UPDATE \`Property\` SET \`Value\` = 'x' WHERE \`Property\` = 'ARPPRODUCTICON'|ARPPRODUCTICON names x, which Icon does not hold"
  "UPDATE \`Property\` SET \`Value\` = 'WIX_UPGRADE_DETECTED' WHERE \`Property\` = 'SecureCustomProperties'|WIX_DOWNGRADE_DETECTED is not in SecureCustomProperties"
  "DELETE FROM \`Property\` WHERE \`Property\` = 'Manufacturer'|Property: Manufacturer is missing"
  "DELETE FROM \`InstallExecuteSequence\` WHERE \`Action\` = 'WriteEnvironmentStrings'|WriteEnvironmentStrings is missing, so Environment is never applied"
  "UPDATE \`Environment\` SET \`Component_\` = 'Gone'|Environment PathToChecker: Component_ names Gone, which Component does not hold"
)
failures=0
for case in "${cases[@]}"; do
  change=${case%%|*}
  words=${case#*|}
  cp "$msi" "$work/spoiled.msi"
  if ! msibuild "$work/spoiled.msi" -q "$change"; then
    echo "FAIL: could not spoil the copy with: $change"
    failures=$((failures + 1))
    continue
  fi
  said=$(python3 "$checker" "$work/spoiled.msi" "$version")
  if [[ $? -ne 1 || $said != *"$words"* ]]; then
    echo "FAIL: after $change the check said: '$said', expected '$words'"
    failures=$((failures + 1))
  fi
done
# The installer as built passes, so that the faults above are the only ones found.
python3 "$checker" "$msi" "$version" || failures=$((failures + 1))
[[ $failures -eq 0 ]]
