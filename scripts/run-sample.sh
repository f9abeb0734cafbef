#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# run-sample.sh OUT [PROGRAM]: starts the launcher in the sample folder that assemble-sample.sh made
# in OUT (OUT/QOR/QOR.exe, or OUT/QOR/PROGRAM) under Wine, in a Wine prefix of the project's own
# (never ~/.wine).
#
# - When DISPLAY names a display that answers, the launcher opens there and this script waits until
#   it is closed.
# - Otherwise (or with QOR_SAMPLE_DISPLAY=xvfb) it runs on a private Xvfb display: the script waits
#   until its window shows, waits QOR_SAMPLE_WAIT seconds more (default 4), saves a screenshot of
#   the whole screen to OUT/screenshot.png, prints its path, closes the launcher as a click on its
#   close box would (WM_CLOSE) and ends the private session.
#
# Environment:
#   QOR_SAMPLE_WINE_HOME  prefix and session state (default ~/.cache/qor/wine-sample); kept apart
#                         from the test session, so a test run beside it is not disturbed
#   QOR_SAMPLE_DISPLAY    "xvfb": use the private display even when DISPLAY answers
#   QOR_SAMPLE_WAIT       seconds between the window showing and the screenshot (default 4)
set -u

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 OUT [PROGRAM]" >&2
  exit 2
fi
out=$(cd "$1" 2>/dev/null && pwd) || { echo "run-sample: no such folder: $1" >&2; exit 1; }
folder=$out/QOR
program=${2:-QOR.exe}
[ -f "$folder/$program" ] || { echo "run-sample: no such program: $folder/$program (scripts/assemble-sample.sh)" >&2; exit 1; }
shot=$out/screenshot.png
wait_s=${QOR_SAMPLE_WAIT:-4}

QOR_WINE_HOME=${QOR_SAMPLE_WINE_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/qor/wine-sample}
qor_me=run-sample
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"

loader=$qor_wine64
if [ "$(od -An -tx2 -j "$(( $(od -An -tu4 -j60 -N4 "$folder/$program") + 4 ))" -N2 "$folder/$program" 2>/dev/null | tr -d ' ')" = 014c ]; then
  loader=$qor_wine32
fi

display_answers() {
  [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1
}

# --- On the user's display ------------------------------------------------------------------------
run_on_user_display() {
  # A private session of this prefix (left by an earlier run that was stopped) would hold its
  # wineserver on its own display.
  qor_session_stop || return 1
  qor_take_lock || return 1
  if [ ! -f "$qor_stamp" ]; then
    qor_create_prefix || { qor_drop_lock; return 1; }
  fi
  qor_drop_lock
  export WINEPREFIX=$qor_prefix WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
  unset WINEARCH WINESERVER
  # A real desktop has a window manager: let it manage the windows (the private display has none,
  # and the session switches this off there).
  "$qor_wine64" reg.exe add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
  qor_link_wine_fonts
  echo "run-sample: starting $program on $DISPLAY (close the launcher to end)"
  (cd "$folder" && "$loader" "$program")
}

# --- On a private display -------------------------------------------------------------------------
run_on_private_display() {
  local pid log=$QOR_WINE_HOME/sample-program.log i shown='' rc=0
  qor_session_ensure || return 1
  qor_read_state
  : > "$log"
  # Detached, so that it does not hold this script's output open; in the sample folder, as a user
  # who starts QOR.exe there would be.
  setsid env -C "$folder" "$loader" "$program" </dev/null >>"$log" 2>&1 8>&- 9>&- &
  pid=$!
  for ((i = 0; i < 600; i++)); do
    qor_alive "$pid" || break
    if [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)" ]; then
      shown=1
      break
    fi
    sleep 0.1
  done
  if [ -z "$shown" ]; then
    if qor_alive "$pid"; then
      qor_say "$program showed no window within 60 s; taking the screenshot anyway"
    else
      wait "$pid"
      qor_say "$program ended (exit $?) before it showed a window; its output ($log):"
      qor_log_tail "$log"
      rc=1
    fi
  fi
  if qor_alive "$pid"; then
    sleep "$wait_s"
    if import -window root -display ":$qor_display" "$shot" 2>>"$log"; then
      echo "screenshot: $shot"
    else
      qor_say "the screenshot failed; see $log"
      rc=1
    fi
    # taskkill without /f sends WM_CLOSE to the program's windows, as closing the window does.
    "$qor_wine64" taskkill.exe /im "$(basename "$program")" >>"$log" 2>&1
    for ((i = 0; i < 100; i++)); do
      qor_alive "$pid" || break
      sleep 0.1
    done
    if qor_alive "$pid"; then
      qor_say "$program did not end within 10 s of the close request; ending it"
      kill -TERM "$pid" 2>/dev/null
      rc=1
    fi
  fi
  qor_session_stop
  return $rc
}

if [ "${QOR_SAMPLE_DISPLAY:-}" != xvfb ] && display_answers; then
  run_on_user_display
else
  run_on_private_display
fi
