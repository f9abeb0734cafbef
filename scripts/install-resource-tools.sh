#!/usr/bin/env bash
# Installs the Debian packages that scripts/make-launcher-resources.sh needs to draw the launcher's
# pictures and fonts again. The build does not need them: the generated files are in the tree.
set -euo pipefail

packages=(librsvg2-bin imagemagick python3 python3-fonttools python3-pil)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || {
  echo "error: could not install the packages: ${missing[*]}" >&2
  exit 1
}
