#!/usr/bin/env bash
# Installs, with apt, whatever of the build and test needs is missing. Quick when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libexpat1-dev rapidjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  clang-format clang-tidy cppcheck ccache
  fonts-liberation2
  dpkg-dev file help2man desktop-file-utils appstream lintian
  python3-sgp4
  g++-mingw-w64-x86-64-posix wine64 googletest icoutils xvfb msitools wixl
)

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Windows build compiles expat from Debian's source package, with Debian's patches, unpacked
# under build/ (never committed). Source entries are made from the machine's own binary entries,
# so that they name the same archive and suites.
expat_sources=build/deb-src/expat
if ! compgen -G "$expat_sources/expat-*/expat/lib/xmlparse.c" >/dev/null; then
  if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d; then
    echo "Adding source entries for apt-get source"
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  rm -rf "$expat_sources"
  mkdir -p "$expat_sources"
  (cd "$expat_sources" && apt-get source -qq expat)
fi
