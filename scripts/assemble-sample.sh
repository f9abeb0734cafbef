#!/usr/bin/env bash
# assemble-sample.sh QOR.EXE MAGNIFIER.EXE|"" OUT: puts the launcher and the sample project together
# as the folder one copies to a stick or a CD, and zips it:
#
#   OUT/QOR/QOR.exe
#   OUT/QOR/magnifier.exe                                   (when given)
#   OUT/QOR/Public/Data/...                                 the sample project (sample/Public/Data)
#   OUT/QOR/Public/Data/progs&docs/Tools/Lupe/magnifier.exe the sample's portable-program entry
#   OUT/QOR-sample.zip                                      the folder QOR/ as one archive
#
# OUT/QOR is made anew on every run, so nothing of an older sample stays behind.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 QOR.EXE MAGNIFIER.EXE|\"\" OUT" >&2
  exit 2
fi
qor_exe=$1 magnifier_exe=$2 out=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sample=$root/sample/Public

[ -f "$qor_exe" ] || { echo "assemble-sample: no such program: $qor_exe" >&2; exit 1; }
[ -z "$magnifier_exe" ] || [ -f "$magnifier_exe" ] || { echo "assemble-sample: no such program: $magnifier_exe" >&2; exit 1; }
command -v zip >/dev/null || { echo "assemble-sample: zip is missing (scripts/install-packages.sh)" >&2; exit 1; }

mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/QOR" "$out/QOR-sample.zip"
mkdir -p "$out/QOR"
# The programs go out without their debugging information.
x86_64-w64-mingw32-strip -o "$out/QOR/QOR.exe" "$qor_exe"
cp -R "$sample" "$out/QOR/Public"
if [ -n "$magnifier_exe" ]; then
  i686-w64-mingw32-strip -o "$out/QOR/magnifier.exe" "$magnifier_exe"
  cp "$out/QOR/magnifier.exe" "$out/QOR/Public/Data/progs&docs/Tools/Lupe/magnifier.exe"
fi
# The project file must stay writable: the launcher saves entries, settings and search terms there.
chmod -R u+w "$out/QOR"

# Stored paths relative to OUT, in a fixed order, without extra attributes: the same input gives
# the same listing.
(cd "$out" && find QOR -print | LC_ALL=C sort | zip -q -X -@ QOR-sample.zip)
echo "sample: $out/QOR ($(find "$out/QOR" -type f | wc -l) files), $out/QOR-sample.zip"
