#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# wine-run.sh EXE [ARGS...]: runs a Windows program (64- or 32-bit) under Wine in the private session
# of wine-session.sh, starting whatever of it is missing. This is CMAKE_CROSSCOMPILING_EMULATOR of the
# Windows builds, so ctest runs every test executable through it.
#
# The program's stdout, stderr and exit code pass through; the working directory and the arguments
# are left as they are. Environment:
#   QOR_WINE_HOME     where the prefix and the session state live (default ~/.cache/qor/wine)
#   WINEDEBUG         Wine's debug channels (default -all)
#   QOR_WINE_TIMEOUT  seconds the program may run before it is killed (default 300; 0: no limit)
#   QOR_WINE_BACKTRACE=1  let winedbg print a backtrace when the program crashes (see wine-session.sh)
set -u

qor_me=wine-run
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"

if [ $# -lt 1 ]; then
  echo "usage: $0 EXE [ARGS...]" >&2
  exit 2
fi
exe=$1
shift
if [ ! -f "$exe" ]; then
  qor_say "no such program: $exe"
  exit 127
fi
timeout_s=${QOR_WINE_TIMEOUT:-300}

# Held shared while we run: a stop of the session (from another ctest run) then leaves it running.
mkdir -p "$QOR_WINE_HOME" && exec 8>>"$qor_users" && flock -s 8
qor_session_ensure || exit 125
export QOR_WINE_SCREEN

# Pick the loader ourselves: /usr/bin/wine would start the 32-bit one and let it re-exec the 64-bit one.
loader=$qor_wine64
if [ "$(od -An -tx2 -j "$(( $(od -An -tu4 -j60 -N4 "$exe") + 4 ))" -N2 "$exe" 2>/dev/null | tr -d ' ')" = 014c ]; then
  loader=$qor_wine32
fi

# timeout puts the program in a process group of its own and kills all of it when time is up; we
# forward signals to it, since it is no longer in the terminal's foreground group.
{ exec 7<&0; } 2>/dev/null || exec 7</dev/null
timeout -k 5 "$timeout_s" "$loader" "$exe" "$@" <&7 7<&- 8>&- &
child=$!
trap 'kill -TERM $child 2>/dev/null' INT TERM HUP
while :; do
  wait "$child"
  rc=$?
  # wait returns early (above 128) when a trapped signal arrives; the child is still to be reaped.
  kill -0 "$child" 2>/dev/null || break
done
trap - INT TERM HUP

if [ "$rc" -eq 124 ]; then
  qor_say "$exe did not finish within $timeout_s s (QOR_WINE_TIMEOUT); killed"
elif [ "$rc" -ne 0 ]; then
  qor_read_state
  if ! qor_xvfb_running; then
    qor_say "the display :$qor_display went away while $exe ran (Xvfb pid $qor_xvfb_pid ended; see $QOR_WINE_HOME/xvfb.log)"
  elif ! qor_server_running; then
    qor_say "the wineserver (pid $qor_server_pid) ended while $exe ran"
  fi
fi
exit "$rc"
