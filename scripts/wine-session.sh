#!/usr/bin/env bash
# The private Wine session the Windows tests run in: an Xvfb display, a Wine prefix and one persistent
# wineserver, all kept under QOR_WINE_HOME and never touching the user's DISPLAY or ~/.wine.
#
#   wine-session.sh start    bring everything up (idempotent) and wait until it is ready
#   wine-session.sh stop     end our wineserver and Xvfb; leaves the prefix for the next run
#   wine-session.sh status   say what is running
#   wine-session.sh env      print the session's DISPLAY, WINEPREFIX etc. as an export line (for eval)
#
# wine-run.sh sources this file for the same functions.

QOR_WINE_HOME=${QOR_WINE_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/qor/wine}
# The screen the tests see: one 1280x1024 monitor. wine-run.sh passes it on as QOR_WINE_SCREEN.
QOR_WINE_SCREEN=1280x1024
qor_wine_depth=24

qor_prefix=$QOR_WINE_HOME/prefix
qor_stamp=$qor_prefix/.qor-ready          # written last: a prefix without it is half made
qor_lock=$QOR_WINE_HOME/lock              # serialises start, repair and stop
qor_users=$QOR_WINE_HOME/users.lock       # held shared by every running wine-run.sh
qor_display_file=$QOR_WINE_HOME/display   # "<display number> <Xvfb pid>"
qor_server_file=$QOR_WINE_HOME/wineserver # "<wineserver pid> <warmed up: 0/1>"
qor_desktop_file=$QOR_WINE_HOME/desktop   # pid of the start.exe that keeps the desktop process
qor_xauth=$QOR_WINE_HOME/xauthority
qor_log=$QOR_WINE_HOME/session.log

qor_wine64=/usr/lib/wine/wine64
qor_wine32=/usr/lib/wine/wine

# Bounds, in seconds, so that nothing here can hang a test run.
qor_lock_wait=${QOR_WINE_LOCK_WAIT:-300}
qor_xvfb_wait=10
qor_server_wait=15
qor_boot_wait=240

qor_say() { echo "${qor_me:-wine-session}: $*" >&2; }

qor_log_tail() {
  [ -f "$1" ] && tail -n "${2:-15}" "$1" | sed 's/^/    /' >&2
}

# True if PID is a live process whose name starts with NAME (any name if NAME is empty). Zombies
# do not count: where pid 1 does not reap orphans, a dead Xvfb stays in the process table.
qor_alive() {
  local pid=$1 name=${2:-} stat comm
  [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] || return 1
  read -r stat < "/proc/$pid/stat" 2>/dev/null || return 1
  comm=${stat#*(}; comm=${comm%%)*}
  stat=${stat##*) }; stat=${stat%% *}
  [ "$stat" != Z ] && [ "$stat" != X ] && [[ $comm == "$name"* ]]
}

qor_read_state() {
  qor_display=; qor_xvfb_pid=; qor_server_pid=; qor_warm=
  [ -f "$qor_display_file" ] && read -r qor_display qor_xvfb_pid < "$qor_display_file"
  [ -f "$qor_server_file" ] && read -r qor_server_pid qor_warm < "$qor_server_file"
  return 0
}

qor_xvfb_running() {
  qor_alive "$qor_xvfb_pid" Xvfb && [ -S "/tmp/.X11-unix/X$qor_display" ]
}

qor_server_running() {
  qor_alive "$qor_server_pid" wineserver
}

qor_session_ready() {
  qor_read_state
  [ -f "$qor_stamp" ] && qor_xvfb_running && qor_server_running && [ "$qor_warm" = 1 ]
}

# The environment every Wine process of ours runs in.
qor_wine_env() {
  export WINEPREFIX=$qor_prefix
  export DISPLAY=:$qor_display
  export XAUTHORITY=$qor_xauth
  export WINEDEBUG=${WINEDEBUG:--all}
  # winemenubuilder would write menu entries and file types into the user's real home. winedbg,
  # started when a program crashes, prints a backtrace but then ends a 64-bit program with exit
  # code 0; without it the program ends with the low byte of the exception code (5 for an access
  # violation). QOR_WINE_BACKTRACE=1 keeps it, for a look at a crash by hand.
  local off=winemenubuilder.exe=d
  [ "${QOR_WINE_BACKTRACE:-}" = 1 ] || off+=";winedbg.exe=d"
  export WINEDLLOVERRIDES="$off${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
  unset WINEARCH WINESERVER
}

# Our locks live on fixed descriptors: 9 for $qor_lock, 8 for $qor_users (shared, by wine-run.sh).
# Everything that outlives us is started with both closed: a daemon holding one would block every
# later start or stop.
qor_take_lock() {
  mkdir -p "$QOR_WINE_HOME" || { qor_say "cannot create $QOR_WINE_HOME"; return 1; }
  exec 9>>"$qor_lock"
  flock -w "$qor_lock_wait" 9 && return 0
  qor_say "another start or stop has held $qor_lock for more than ${qor_lock_wait} s; giving up"
  return 1
}

qor_drop_lock() {
  exec 9>&-
}

# Runs a command detached from us: own session, no terminal, no locks, output to a log, and not
# in the caller's directory (a test's build dir).
qor_detached() {
  local log=$1; shift
  setsid env -C "$QOR_WINE_HOME" "$@" </dev/null >>"$log" 2>&1 8>&- 9>&- &
  disown $!
}

qor_stop_server() {
  # -k ends every process of the prefix, then the server; -w waits until it is really gone.
  WINEPREFIX=$qor_prefix timeout 15 wineserver -k >/dev/null 2>&1
  WINEPREFIX=$qor_prefix timeout 15 wineserver -w >/dev/null 2>&1
  qor_read_state
  if qor_server_running; then
    kill -KILL "$qor_server_pid" 2>/dev/null
  fi
  rm -f "$qor_server_file" "$qor_desktop_file"
}

qor_stop_xvfb() {
  qor_read_state
  if qor_xvfb_running || qor_alive "$qor_xvfb_pid" Xvfb; then
    kill -TERM "$qor_xvfb_pid" 2>/dev/null
    local i
    for ((i = 0; i < 50; i++)); do
      qor_alive "$qor_xvfb_pid" Xvfb || break
      sleep 0.1
    done
    qor_alive "$qor_xvfb_pid" Xvfb && kill -KILL "$qor_xvfb_pid" 2>/dev/null
  fi
  rm -f "$qor_display_file"
}

# Starts Xvfb on the first free display from :90 on and waits until it accepts clients.
qor_start_xvfb() {
  local n ready=$QOR_WINE_HOME/xvfb.ready log=$QOR_WINE_HOME/xvfb.log pid i cookie
  command -v Xvfb >/dev/null || { qor_say "Xvfb is not installed (scripts/install-packages.sh)"; return 1; }
  cookie=$(mcookie) || return 1
  for ((n = 90; n < 190; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    rm -f "$ready"
    (umask 077 && : > "$qor_xauth")
    xauth -q -f "$qor_xauth" add ":$n" MIT-MAGIC-COOKIE-1 "$cookie" || { qor_say "xauth failed"; return 1; }
    : > "$log"
    # -displayfd: Xvfb writes the display number once it accepts connections.
    qor_detached "$log" Xvfb ":$n" -screen 0 "${QOR_WINE_SCREEN}x$qor_wine_depth" -nolisten tcp -noreset \
      -auth "$qor_xauth" -displayfd 3 3>"$ready"
    pid=$!
    for ((i = 0; i < qor_xvfb_wait * 20; i++)); do
      [ -s "$ready" ] && break
      qor_alive "$pid" || break
      sleep 0.05
    done
    if [ -s "$ready" ] && qor_alive "$pid"; then
      echo "$n $pid" > "$qor_display_file"
      return 0
    fi
    if qor_alive "$pid"; then
      kill -KILL "$pid" 2>/dev/null
      qor_say "Xvfb could not start on :$n: not ready after ${qor_xvfb_wait} s; its log ($log):"
      qor_log_tail "$log"
      return 1
    fi
    # Lost a race for this display number to another X server: try the next one.
    grep -qi 'already active\|server is already' "$log" && continue
    qor_say "Xvfb could not start on :$n: it exited; its log ($log):"
    qor_log_tail "$log"
    return 1
  done
  qor_say "Xvfb could not start: no free display between :90 and :189"
  return 1
}

# Makes a new win64 prefix (it runs 32-bit programs too). Takes about 10 s.
qor_create_prefix() {
  local users
  if [ -e "$qor_prefix" ]; then
    qor_say "the prefix $qor_prefix is incomplete (an earlier run was stopped while making it); making it again"
    qor_stop_server
    rm -rf "$qor_prefix"
  fi
  mkdir -p "$qor_prefix" || return 1
  qor_say "making a new Wine prefix in $qor_prefix (once; about 10 s)"
  {
    echo "== wineboot -i $(date)"
    # No Mono or Gecko: their installers would ask to download.
    WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=;$WINEDLLOVERRIDES" timeout "$qor_boot_wait" "$qor_wine64" wineboot -i
    echo "== wineboot exit $?"
  } </dev/null >>"$qor_log" 2>&1 8>&- 9>&-
  # The registry reaches the disk when the server ends; -k ends it at once (waiting for the
  # server wineboot started to end by itself takes 5 s more).
  qor_stop_server
  if [ ! -s "$qor_prefix/system.reg" ] || [ ! -d "$qor_prefix/drive_c/windows/syswow64" ]; then
    qor_say "wineboot could not make the prefix; the end of $qor_log:"
    qor_log_tail "$qor_log"
    return 1
  fi
  # Wine links Desktop, Documents and the like to the real home; tests must not write there.
  for users in "$qor_prefix"/drive_c/users/*/; do
    find "$users" -maxdepth 1 -type l -print0 | while IFS= read -r -d '' link; do
      rm -f "$link" && mkdir -p "$link"
    done
  done
  wine --version > "$qor_stamp"
}

# Debian's Wine 8 looks for its own fonts (Marlett for the caption buttons, Tahoma, MS Sans Serif,
# System, Wingdings; package fonts-wine) under a path it cannot open, so without this every one of
# them falls back to Liberation Sans. Linked into C:\windows\Fonts, where it also looks.
qor_link_wine_fonts() {
  local font fonts=$qor_prefix/drive_c/windows/Fonts
  [ -d /usr/share/wine/fonts ] && [ -d "$fonts" ] || return 0
  for font in /usr/share/wine/fonts/*; do
    [ -e "$fonts/${font##*/}" ] || ln -sf "$font" "$fonts/"
  done
}

# Starts the persistent wineserver, then runs the session's first programs with their output going
# to our log. The first process of a fresh server starts services.exe and the other system
# processes, and those keep its stdout and stderr open for as long as they live: were that process a
# test, ctest would wait for the test's output until its timeout.
qor_start_server() {
  local pid i rc
  : > "$QOR_WINE_HOME/wineserver.log"
  qor_detached "$QOR_WINE_HOME/wineserver.log" wineserver -f -p
  pid=$!
  for ((i = 0; i < qor_server_wait * 20; i++)); do
    qor_alive "$pid" || break
    [ -S "/proc/$pid/cwd/socket" ] && break
    sleep 0.05
  done
  if ! qor_alive "$pid" wineserver || [ ! -S "/proc/$pid/cwd/socket" ]; then
    kill -KILL "$pid" 2>/dev/null
    qor_say "the wineserver for $qor_prefix did not start; $QOR_WINE_HOME/wineserver.log:"
    qor_log_tail "$QOR_WINE_HOME/wineserver.log"
    return 1
  fi
  echo "$pid 0" > "$qor_server_file"
  qor_link_wine_fonts
  # Settings made on every start, so that older prefixes get them too. Without a window manager on
  # the display, windows must be unmanaged: Wine then draws their frames itself, as Windows does,
  # and DestroyWindow does not wait 2 s for a window manager that never answers. Wine's crash
  # dialog would wait for a click until the test's timeout.
  printf '%s\r\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' '"ShowCrashDialog"=dword:00000000' '' > "$QOR_WINE_HOME/settings.reg"
  echo "== first programs $(date)" >>"$qor_log"
  timeout 120 setsid "$qor_wine64" reg.exe import "$QOR_WINE_HOME/settings.reg" </dev/null >>"$qor_log" 2>&1 8>&- 9>&-
  rc=$?
  if [ $rc -ne 0 ] || ! qor_alive "$pid" wineserver; then
    qor_say "Wine could not run a 64-bit program (reg.exe, exit $rc); the end of $qor_log:"
    qor_log_tail "$qor_log"
    return 1
  fi
  # explorer.exe runs the desktop. When a program that opens a window starts it, it ends a second
  # after the last such program, and the next one starts it again: 0.15 s, or over a second when
  # it comes while the old one is still closing. Started through start.exe, as here, it stays:
  # start.exe keeps the desktop in use until the session ends.
  qor_detached "$qor_log" "$qor_wine64" explorer.exe /desktop
  echo $! > "$qor_desktop_file"
  for ((i = 0; i < 200; i++)); do
    xwininfo -root -children 2>/dev/null | grep -q '"explorer.exe"' && break
    sleep 0.05
  done
  # A 32-bit program that opens a (hidden) window: checks wine32 and the desktop.
  timeout 120 setsid "$qor_wine32" C:/windows/syswow64/rundll32.exe user32.dll,GetDesktopWindow </dev/null >>"$qor_log" 2>&1 8>&- 9>&-
  rc=$?
  if [ $rc -ne 0 ]; then
    qor_say "Wine could not run a 32-bit program (rundll32.exe, exit $rc; is wine32:i386 installed?); the end of $qor_log:"
    qor_log_tail "$qor_log"
    return 1
  fi
  echo "$pid 1" > "$qor_server_file"
}

# Brings up whatever is missing. Cheap when all is running (no lock taken).
qor_session_ensure() {
  qor_session_ready && { qor_wine_env; return 0; }
  qor_take_lock || return 1
  local rc=0
  qor_session_ensure_locked || rc=1
  qor_drop_lock
  return $rc
}

qor_session_ensure_locked() {
  # Someone else may have done it while we waited for the lock.
  qor_session_ready && { qor_wine_env; return 0; }
  : > "$qor_log"
  if ! qor_xvfb_running; then
    if [ -n "$qor_xvfb_pid" ]; then
      qor_say "the display :$qor_display (Xvfb pid $qor_xvfb_pid) is gone; starting a new one"
    fi
    # A wineserver whose desktop lived on the old display cannot serve the new one.
    qor_stop_server
    qor_stop_xvfb
    qor_start_xvfb || return 1
    qor_read_state
  fi
  qor_wine_env
  if [ ! -f "$qor_stamp" ]; then
    qor_create_prefix || return 1
  fi
  qor_read_state
  if ! qor_server_running || [ "$qor_warm" != 1 ]; then
    qor_server_running && qor_stop_server
    qor_start_server || return 1
  fi
}

qor_session_status() {
  qor_read_state
  echo "home:       $QOR_WINE_HOME"
  if [ -f "$qor_stamp" ]; then
    echo "prefix:     $qor_prefix (ready, $(cat "$qor_stamp"))"
  elif [ -e "$qor_prefix" ]; then
    echo "prefix:     $qor_prefix (incomplete; made again on the next start)"
  else
    echo "prefix:     none yet"
  fi
  if qor_xvfb_running; then
    echo "display:    :$qor_display (Xvfb pid $qor_xvfb_pid, ${QOR_WINE_SCREEN}x$qor_wine_depth, XAUTHORITY=$qor_xauth)"
  else
    echo "display:    not running"
  fi
  if qor_server_running; then
    echo "wineserver: pid $qor_server_pid (persistent)"
    local keeper=
    [ -f "$qor_desktop_file" ] && read -r keeper < "$qor_desktop_file"
    if qor_alive "$keeper" start.exe; then
      echo "desktop:    kept by start.exe pid $keeper"
    else
      echo "desktop:    started on demand (the start.exe that kept it is gone)"
    fi
  else
    echo "wineserver: not running"
  fi
  qor_session_ready
}

qor_session_stop() {
  qor_take_lock || return 1
  # A program still running under wine-run.sh (another ctest run, a test by hand) keeps it alive.
  exec 8>>"$qor_users"
  if ! flock -n -x 8; then
    exec 8>&-
    qor_say "still in use by a running wine-run.sh; leaving it running"
    qor_drop_lock
    return 0
  fi
  qor_read_state
  if [ -e "$qor_prefix" ]; then
    qor_stop_server
  fi
  qor_stop_xvfb
  rm -f "$QOR_WINE_HOME/xvfb.ready"
  exec 8>&-
  qor_drop_lock
}

qor_session_main() {
  qor_me=wine-session
  case "${1:-}" in
    start)
      local t0=$SECONDS
      qor_session_ensure || exit 1
      qor_read_state
      echo "wine session ready: DISPLAY=:$qor_display WINEPREFIX=$qor_prefix ($((SECONDS - t0)) s)"
      ;;
    stop) qor_session_stop || exit 1 ;;
    status) qor_session_status || exit 3 ;;
    env)
      qor_session_ready || { qor_say "not running (wine-session.sh start)"; exit 1; }
      qor_wine_env
      printf 'export DISPLAY=%q XAUTHORITY=%q WINEPREFIX=%q WINEDEBUG=%q WINEDLLOVERRIDES=%q\n' \
        "$DISPLAY" "$XAUTHORITY" "$WINEPREFIX" "$WINEDEBUG" "$WINEDLLOVERRIDES"
      ;;
    *)
      echo "usage: $0 start|stop|status|env" >&2
      exit 2
      ;;
  esac
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -u
  qor_session_main "$@"
fi
