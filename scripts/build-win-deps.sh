#!/usr/bin/env bash
# Builds the picture libraries of the Windows x64 build -- zlib, libpng, libjpeg-turbo (v8 interface),
# libtiff, OpenJPEG and giflib -- as static MinGW libraries from Debian's source packages, whose
# patches carry the security fixes. Each library is cached per Debian version (and the versions of
# what it links against) outside the tree, so a second run only checks the cache. At the end one
# merged install prefix is published; cmake/win-deps.cmake reads it.
#
#   scripts/build-win-deps.sh            build what is missing, reuse the cache
#   scripts/build-win-deps.sh --update   also look for newer Debian versions (apt-get update)
#
# QOR_DEPS_CACHE overrides the cache directory (default ~/.cache/qor/win-deps).
set -euo pipefail

usage() { sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; }
update=0
for arg in "$@"; do
  case $arg in
    --update) update=1 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "error: unknown argument '$arg'" >&2; usage >&2; exit 2 ;;
  esac
done

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
script=$repo_root/scripts/$(basename "${BASH_SOURCE[0]}")
toolchain=$repo_root/cmake/mingw-x86_64.cmake
cache=${QOR_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qor/win-deps}
triple=x86_64-w64-mingw32
cc=$triple-gcc-posix
jobs=$(nproc)

# Order matters: a library comes after the ones it links against.
packages=(zlib libpng1.6 libjpeg-turbo tiff openjpeg2 giflib)
declare -A deps=([zlib]="" [libpng1.6]="zlib" [libjpeg-turbo]="" [tiff]="zlib libjpeg-turbo" [openjpeg2]="" [giflib]="")
declare -A macro=([zlib]=ZLIB [libpng1.6]=PNG [libjpeg-turbo]=JPEG [tiff]=TIFF [openjpeg2]=OPENJP2 [giflib]=GIF)

die() { echo "error: $*" >&2; exit 1; }
for tool in "$cc" "$triple-ar" cmake ninja make nasm apt-get apt-cache dpkg-source flock sha256sum; do
  command -v "$tool" >/dev/null || die "'$tool' is missing; run scripts/install-packages.sh"
done
[ -f "$toolchain" ] || die "toolchain file $toolchain not found"

mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
exec 9>"$cache/.lock"
if ! flock -n 9; then
  echo "waiting for another build-win-deps.sh run to finish with $cache ..."
  flock 9
fi

# Leftovers of an interrupted run: nothing half-built is ever under its final name, so just drop them.
work=$cache/work
rm -rf "$work"
mkdir -p "$work" "$cache/builds" "$cache/prefixes" "$cache/chosen"
find "$cache/builds" "$cache/prefixes" -mindepth 1 -maxdepth 2 -name '*.tmp.*' -exec rm -rf {} +
rm -f "$cache"/prefix.tmp.*
keep_work=0
cleanup() { [ "$keep_work" = 1 ] || rm -rf "$work"; }
trap cleanup EXIT

# Everything that changes the result besides the package versions: this script with its build
# options, the toolchain file and the tools.
fingerprint=$( {
  cat "$script" "$toolchain"
  "$cc" --version | head -n1
  cmake --version | head -n1
  nasm -v
} | sha256sum | cut -c1-16)

sha() { printf '%s' "$1" | sha256sum | cut -c1-16; }
slug() { printf '%s' "$1" | tr ':/' '__'; }
# Upstream version of a Debian version: no epoch, no Debian revision, no repack suffix.
upstream_of() { printf '%s' "$1" | sed -E 's/^[0-9]+://; s/-[^-]*$//; s/[.+~](dfsg|ds|repack)[0-9]*.*$//'; }

# --- apt, with a private configuration ------------------------------------------------------------
# Source entries are derived from the machine's own apt sources; the system's apt setup is left alone.
apt_dir=$cache/apt
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
)
# The cache usually sits in root's home, which apt's download user cannot enter; apt would fall
# back to root anyway, with a warning per file.
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o APT::Sandbox::User=root)
apt_ready=0

write_if_changed() {  # file, content on stdin
  local tmp
  tmp=$(mktemp "$1.tmp.XXXXXX")
  cat >"$tmp"
  if cmp -s "$tmp" "$1" 2>/dev/null; then rm -f "$tmp"; else mv -f "$tmp" "$1"; fi
}

prepare_apt() {
  [ "$apt_ready" = 0 ] || return 0
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # One-line sources: "deb [options] uri suite components" becomes "deb-src ...".
  local f line_files=()
  [ -f /etc/apt/sources.list ] && line_files+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && line_files+=("$f"); done
  if [ ${#line_files[@]} -gt 0 ]; then
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "${line_files[@]}" | sort -u
  fi | write_if_changed "$apt_dir/sources.list"
  # deb822 sources: every stanza keeps its URIs, suites, keys and Enabled field, typed deb-src.
  local have=()
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    have+=("$(basename "$f")")
    sed -E 's/^[Tt]ypes:.*/Types: deb-src/' "$f" | write_if_changed "$apt_dir/sources.list.d/$(basename "$f")"
  done
  for f in "$apt_dir"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    [[ " ${have[*]} " == *" $(basename "$f") "* ]] || rm -f "$f"
  done
  if [ ! -s "$apt_dir/sources.list" ] && [ ${#have[@]} -eq 0 ]; then
    die "the machine has no apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/) to derive source entries from"
  fi
  echo "apt-get update (source entries only, private lists in $apt_dir) ..."
  # A mirror without sources for some entry is not fatal: the packages we need may come from others.
  local rc=0
  apt-get "${apt_opts[@]}" -q update >"$work/apt-update.log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ] || grep -qE '^(E|W):' "$work/apt-update.log"; then
    echo "warning: apt-get update had problems; going on with the lists it has:" >&2
    grep -E '^(E|W):' "$work/apt-update.log" >&2 || tail -n 20 "$work/apt-update.log" >&2
  fi
  apt_ready=1
}

# Versions apt knows of a source package, newest first.
source_versions() {
  local v sorted=() i j tmp
  while read -r v; do
    [ -n "$v" ] && sorted+=("$v")
  done < <(apt-cache "${apt_opts[@]}" showsrc --only-source "$1" 2>/dev/null |
             awk -v p="$1" '/^Package:/ {pkg = $2} /^Version:/ && pkg == p {print $2}' | sort -u)
  for ((i = 1; i < ${#sorted[@]}; i++)); do
    for ((j = i; j > 0; j--)); do
      dpkg --compare-versions "${sorted[j]}" gt "${sorted[j-1]}" || break
      tmp=${sorted[j]}; sorted[j]=${sorted[j-1]}; sorted[j-1]=$tmp
    done
  done
  [ ${#sorted[@]} -eq 0 ] || printf '%s\n' "${sorted[@]}"
}

# Downloads and unpacks PKG=VERSION (Debian's patches applied) into DIR; prints the source tree.
fetch_source() {
  local pkg=$1 version=$2 dir=$3
  rm -rf "$dir"; mkdir -p "$dir"
  if ! (cd "$dir" && apt-get "${apt_opts[@]}" -q source --only-source "$pkg=$version") >"$dir.log" 2>&1; then
    grep -E '^E:' "$dir.log" | head -n 3 | sed 's/^/    /' >&2 || true
    return 1
  fi
  local tree
  tree=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1)
  [ -n "$tree" ] || { echo "    apt-get source unpacked nothing" >&2; return 1; }
  printf '%s\n' "$tree"
}

# --- builds ---------------------------------------------------------------------------------------
# Each build_* gets the source tree, a scratch dir and the output prefix, and leaves only include/
# and static libraries in lib/. prefix_of[...] holds the prefixes of the libraries already done.
declare -A prefix_of version_of key_of

cmake_configure() {  # src build [options...]
  local src=$1 bld=$2; shift 2
  cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$out" \
    -DCMAKE_INSTALL_LIBDIR=lib \
    -DBUILD_SHARED_LIBS=OFF \
    "$@"
}

cmake_build() { cmake --build "$1" --parallel "$jobs" "${@:2}"; }

only_headers_and_static_libs() {
  find "$out" -mindepth 1 -maxdepth 1 ! -name include ! -name lib -exec rm -rf {} +
  find "$out/lib" -mindepth 1 -maxdepth 1 ! -name '*.a' -exec rm -rf {} +
  if find "$out" -name '*.dll*' | grep -q .; then die "a DLL or import library ended up in $out"; fi
}

build_zlib() {
  local src=$1 bld=$2
  # Its CMake build always adds the DLL and examples; only the static library is built and taken.
  cmake_configure "$src" "$bld"
  cmake_build "$bld" --target zlibstatic
  install -D -m644 "$bld/libzlibstatic.a" "$out/lib/libz.a"
  install -D -m644 -t "$out/include" "$src/zlib.h" "$bld/zconf.h"
}

build_libpng1.6() {
  local src=$1 bld=$2 z=${prefix_of[zlib]}
  cmake_configure "$src" "$bld" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DSKIP_INSTALL_FILES=ON -DSKIP_INSTALL_EXECUTABLES=ON -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXPORT=ON \
    -DZLIB_LIBRARY="$z/lib/libz.a" -DZLIB_INCLUDE_DIR="$z/include"
  cmake_build "$bld"
  cmake --install "$bld"
  only_headers_and_static_libs
}

build_libjpeg-turbo() {
  local src=$1 bld=$2
  # The static build always adds cjpeg, djpeg, ...: only the library target is built.
  cmake_configure "$src" "$bld" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_JPEG8=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DCMAKE_ASM_NASM_COMPILER=nasm
  cmake_build "$bld" --target jpeg-static
  install -D -m644 "$bld/libjpeg.a" "$out/lib/libjpeg.a"
  install -D -m644 -t "$out/include" "$bld/jconfig.h" "$src/jerror.h" "$src/jmorecfg.h" "$src/jpeglib.h"
}

build_tiff() {
  local src=$1 bld=$2 z=${prefix_of[zlib]} j=${prefix_of[libjpeg-turbo]} pkg
  local off=()
  for pkg in Deflate ZSTD LibLZMA WebP JBIG LERC OpenGL GLUT; do off+=("-DCMAKE_DISABLE_FIND_PACKAGE_$pkg=ON"); done
  cmake_configure "$src" "$bld" \
    -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF -Dcxx=OFF -Dsphinx=OFF \
    -Dzlib=ON -Djpeg=ON -Djpeg12=OFF -Dpixarlog=ON \
    -Dlibdeflate=OFF -Dzstd=OFF -Dlzma=OFF -Dwebp=OFF -Djbig=OFF -Dlerc=OFF -Dtiff-opengl=OFF \
    "${off[@]}" \
    -DZLIB_LIBRARY="$z/lib/libz.a" -DZLIB_INCLUDE_DIR="$z/include" \
    -DJPEG_LIBRARY="$j/lib/libjpeg.a" -DJPEG_INCLUDE_DIR="$j/include"
  cmake_build "$bld"
  cmake --install "$bld"
  only_headers_and_static_libs
  # Its options default to "found": make sure both codecs really made it in.
  grep -q '^#define ZIP_SUPPORT' "$out/include/tiffconf.h" || die "libtiff was configured without zlib"
  grep -q '^#define JPEG_SUPPORT' "$out/include/tiffconf.h" || die "libtiff was configured without libjpeg"
}

build_openjpeg2() {
  local src=$1 bld=$2
  cmake_configure "$src" "$bld" \
    -DBUILD_STATIC_LIBS=ON -DBUILD_CODEC=OFF -DBUILD_TESTING=OFF -DBUILD_DOC=OFF -DBUILD_JPIP=OFF \
    -DBUILD_PKGCONFIG_FILES=OFF
  cmake_build "$bld"
  cmake --install "$bld"
  only_headers_and_static_libs
}

build_giflib() {
  local src=$1 bld=$2 sources=()
  # No CMake build: the library is the Makefile's SOURCES list, compiled and archived here.
  # shellcheck disable=SC2016  # $(SOURCES) is make's
  read -ra sources < <(make -s --no-print-directory -C "$src" --eval 'qor-print-sources: ; @echo $(SOURCES)' qor-print-sources)
  [ ${#sources[@]} -gt 0 ] || die "found no SOURCES in giflib's Makefile"
  mkdir -p "$bld"
  # shellcheck disable=SC2016  # expanded by the inner sh
  printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'exec "$1" -std=gnu99 -O2 -DNDEBUG -Wall -Wno-format-truncation -I"$2" -c "$2/$3" -o "$4/$(basename "$3" .c).o"' \
    sh "$cc" "$src" {} "$bld"
  mkdir -p "$out/lib"
  "$triple-ar" rcs "$out/lib/libgif.a" "$bld"/*.o
  install -D -m644 -t "$out/include" "$src/gif_lib.h"
}

# --- one package: from the cache, or fetched and built --------------------------------------------
build_dir() {  # pkg version -> final dir of that build
  local pkg=$1 version=$2 d parts="$fingerprint $1=$2"
  for d in ${deps[$pkg]}; do parts+=" ${key_of[$d]}"; done
  printf '%s\n' "$cache/builds/$pkg/$(slug "$version")-$(sha "$parts")"
}

use_package() {
  local pkg=$1 version=$2 dir=$3 how=$4
  version_of[$pkg]=$version
  prefix_of[$pkg]=$dir
  key_of[$pkg]=$(basename "$dir")
  printf '%s\n' "$version" | write_if_changed "$cache/chosen/$pkg"
  printf '%-14s Debian source %s (%s)\n' "$pkg" "$version" "$how"
}

resolve_package() {
  local pkg=$1 chosen="" dir
  [ -f "$cache/chosen/$pkg" ] && chosen=$(<"$cache/chosen/$pkg")
  if [ "$update" = 0 ] && [ -n "$chosen" ]; then
    dir=$(build_dir "$pkg" "$chosen")
    if [ -d "$dir" ]; then use_package "$pkg" "$chosen" "$dir" cached; return; fi
  fi

  prepare_apt
  local versions=() v tree tried=() start
  mapfile -t versions < <(source_versions "$pkg")
  [ ${#versions[@]} -gt 0 ] ||
    die "apt knows no source package '$pkg': the machine's apt sources give no deb-src entry for it (see $apt_dir)"
  for v in "${versions[@]}"; do
    dir=$(build_dir "$pkg" "$v")
    if [ -d "$dir" ]; then use_package "$pkg" "$v" "$dir" cached; return; fi
    echo "$pkg: fetching $v ..."
    tried+=("$v")
    if tree=$(fetch_source "$pkg" "$v" "$work/$pkg-src"); then
      start=$SECONDS
      out=$(mktemp -d "$cache/builds/$pkg.tmp.XXXXXX")
      chmod 755 "$out"
      keep_work=1
      # A subshell outside any condition, so that set -e stops the build at its first failing step.
      local rc=0
      set +e
      (set -e; "build_$pkg" "$tree" "$work/$pkg-build") >"$work/$pkg.log" 2>&1
      rc=$?
      set -e
      if [ "$rc" -ne 0 ]; then
        tail -n 40 "$work/$pkg.log" >&2
        die "building $pkg $v failed; the full log is $work/$pkg.log"
      fi
      keep_work=0
      echo "$fingerprint" >"$out/.fingerprint"
      mkdir -p "$(dirname "$dir")"
      mv -T "$out" "$dir"
      rm -rf "$work/$pkg-src" "$work/$pkg-build"
      use_package "$pkg" "$v" "$dir" "built in $((SECONDS - start)) s"
      return
    fi
    echo "$pkg: $v could not be downloaded" >&2
  done
  die "no version of the Debian source package '$pkg' could be downloaded (tried: ${tried[*]})"
}

for pkg in "${packages[@]}"; do resolve_package "$pkg"; done

# --- the merged prefix CMake reads ------------------------------------------------------------------
all_keys=""
for pkg in "${packages[@]}"; do all_keys+=" ${key_of[$pkg]}"; done
merged_name=$(sha "$all_keys")
merged=$cache/prefixes/$merged_name
if [ ! -d "$merged" ]; then
  tmp=$(mktemp -d "$cache/prefixes/$merged_name.tmp.XXXXXX")
  chmod 755 "$tmp"
  for pkg in "${packages[@]}"; do
    # Hard links where possible: the cached builds are never changed in place.
    cp -al "${prefix_of[$pkg]}/include" "${prefix_of[$pkg]}/lib" "$tmp/"
  done
  {
    echo "// Generated by scripts/build-win-deps.sh: the versions of the picture libraries in this prefix."
    echo "#pragma once"
    for pkg in "${packages[@]}"; do
      echo "#define QOR_WIN_DEPS_${macro[$pkg]}_VERSION \"$(upstream_of "${version_of[$pkg]}")\""
      echo "#define QOR_WIN_DEPS_${macro[$pkg]}_DEBIAN_VERSION \"${version_of[$pkg]}\""
    done
  } >"$tmp/include/qor_win_deps_versions.h"
  mkdir -p "$tmp/share/qor"
  {
    echo "# Generated by scripts/build-win-deps.sh: the versions of the picture libraries in this prefix."
    for pkg in "${packages[@]}"; do
      echo "set(QOR_WIN_DEPS_${macro[$pkg]}_VERSION \"$(upstream_of "${version_of[$pkg]}")\")"
      echo "set(QOR_WIN_DEPS_${macro[$pkg]}_DEBIAN_VERSION \"${version_of[$pkg]}\")"
    done
  } >"$tmp/share/qor/win-deps-versions.cmake"
  mv -T "$tmp" "$merged"
fi

# Publish: replace the symlink in one rename, so a reader sees either the old or the new prefix.
link=$cache/prefix
if [ "$(readlink "$link" 2>/dev/null || true)" != "prefixes/$merged_name" ]; then
  ln -sfn "prefixes/$merged_name" "$link.tmp.$$"
  mv -Tf "$link.tmp.$$" "$link"
fi
# Older merged prefixes, and builds made by another version of this script or toolchain, are never
# used again.
find "$cache/prefixes" -mindepth 1 -maxdepth 1 ! -name "$merged_name" -exec rm -rf {} +
for dir in "$cache"/builds/*/*; do
  [ -d "$dir" ] || continue
  [ "$(cat "$dir/.fingerprint" 2>/dev/null)" = "$fingerprint" ] || rm -rf "$dir"
done

echo "prefix: $link"
