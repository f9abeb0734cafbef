#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Quick when all are present.
set -euo pipefail

packages=(
  cmake ninja-build make pkg-config dpkg-dev zip
  clang libclang-rt-14-dev
  googletest libbenchmark-dev
  mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix nasm libz-mingw-w64-dev
  wine wine64 fonts-wine xvfb xauth xdotool x11-utils imagemagick fonts-liberation
  libpng-dev libjpeg-dev libtiff-dev libopenjp2-7-dev libgif-dev zlib1g-dev
)
i386_packages=(wine32:i386)

missing=()
for p in "${packages[@]}" "${i386_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

echo "installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || {
  echo "error: could not install the packages: ${missing[*]}" >&2
  exit 1
}
