#!/usr/bin/env bash
# check-static.sh BUILD_DIR OBJDUMP: every .exe and .dll under BUILD_DIR imports only DLLs that come
# with Windows, so the programs run from a folder of their own with nothing installed beside them.
# The compiler's runtime (libstdc++, libgcc, winpthread) must be linked in statically.
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OBJDUMP" >&2
  exit 2
fi
build_dir=$1
objdump=$2

# Upper case; a trailing * matches any ending.
allowed=(
  KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL SHELL32.DLL SHLWAPI.DLL OLE32.DLL OLEAUT32.DLL
  COMDLG32.DLL COMCTL32.DLL UXTHEME.DLL DWMAPI.DLL IMM32.DLL MSIMG32.DLL WINMM.DLL VERSION.DLL
  WINSPOOL.DRV MSVCRT.DLL UCRTBASE.DLL API-MS-WIN-* NTDLL.DLL PSAPI.DLL USERENV.DLL MPR.DLL
  NETAPI32.DLL WTSAPI32.DLL SHCORE.DLL WS2_32.DLL CRYPT32.DLL BCRYPT.DLL SECUR32.DLL RPCRT4.DLL
  SETUPAPI.DLL CFGMGR32.DLL GDIPLUS.DLL WINDOWSCODECS.DLL OLEACC.DLL POWRPROF.DLL DBGHELP.DLL
)

is_allowed() {
  local name=${1^^} a
  for a in "${allowed[@]}"; do
    # shellcheck disable=SC2053 # a is a pattern
    [[ $name == $a ]] && return 0
  done
  return 1
}

if [ ! -d "$build_dir" ]; then
  echo "check-static: no build directory $build_dir" >&2
  exit 2
fi

checked=0
bad=0
# CMakeFiles holds CMake's own probe programs.
while IFS= read -r -d '' file; do
  if ! imports=$("$objdump" -p "$file" 2>&1); then
    echo "check-static: $objdump cannot read $file: $imports" >&2
    bad=1
    continue
  fi
  checked=$((checked + 1))
  while read -r dll; do
    if ! is_allowed "$dll"; then
      echo "check-static: ${file#"$build_dir"/} imports $dll, which is not part of Windows" >&2
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' <<< "$imports" | tr -d '\r')
done < <(find "$build_dir" -name CMakeFiles -prune -o -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)

if [ "$checked" -eq 0 ]; then
  echo "check-static: no .exe or .dll under $build_dir (not built yet?)" >&2
  exit 1
fi
[ "$bad" -eq 0 ] && echo "check-static: $checked files import only Windows DLLs"
exit "$bad"
