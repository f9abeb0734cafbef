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

. "$(dirname "$0")/apt-install.sh"
apt_install_missing "${packages[@]}" "${i386_packages[@]}"
