#!/usr/bin/env bash
# Installs the Debian packages that scripts/make-launcher-resources.sh needs to draw the launcher's
# pictures and fonts again. The build does not need them: the generated files are in the tree.
set -euo pipefail

packages=(librsvg2-bin imagemagick python3 python3-fonttools python3-pil)

. "$(dirname "$0")/apt-install.sh"
apt_install_missing "${packages[@]}"
