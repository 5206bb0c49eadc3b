# Helpers for driving the real program under Xvfb: a private X server, the game's window, its
# pixels, and clean shut-down.
set -euo pipefail
trap 'echo "FAIL: command failed at ${BASH_SOURCE[0]}:${LINENO}: ${BASH_COMMAND}" >&2' ERR

smoke_fail() { echo "FAIL: $*" >&2; exit 1; }

# The checks read the game's English captions, whatever the desktop's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# Starts Xvfb on a free display; sets DISPLAY and SMOKE_TMP.
smoke_start_x() {
  SMOKE_TMP=$(mktemp -d)
  local fdfile="$SMOKE_TMP/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >"$SMOKE_TMP/xvfb.log" 2>&1 &
  SMOKE_XVFB=$!
  for _ in $(seq 100); do [[ -s "$fdfile" ]] && break; sleep 0.1; done
  [[ -s "$fdfile" ]] || smoke_fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fdfile")"
  trap smoke_cleanup EXIT
}

smoke_cleanup() {
  [[ -n "${SMOKE_GAME:-}" ]] && kill "$SMOKE_GAME" 2>/dev/null || true
  [[ -n "${SMOKE_XVFB:-}" ]] && kill "$SMOKE_XVFB" 2>/dev/null || true
  rm -rf "$SMOKE_TMP"
}

# Starts the game with VELMORA_HOME=$1; sets SMOKE_GAME and SMOKE_WIN (the main window).
smoke_start_game() {
  local exe=$1 home=$2
  VELMORA_HOME="$home" VELMORA_SEED="${SMOKE_SEED:-}" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
    "$exe" >"$SMOKE_TMP/game.log" 2>&1 &
  SMOKE_GAME=$!
  SMOKE_WIN=""
  for _ in $(seq 150); do
    SMOKE_WIN=$(xdotool search --onlyvisible --name '^Velmora Video Slots \(32-bit version\)$' 2>/dev/null | head -n1 || true)
    [[ -n "$SMOKE_WIN" ]] && break
    sleep 0.1
  done
  [[ -n "$SMOKE_WIN" ]] || { cat "$SMOKE_TMP/game.log" >&2; smoke_fail "the main window did not appear"; }
  xdotool windowfocus --sync "$SMOKE_WIN" 2>/dev/null || xdotool windowfocus "$SMOKE_WIN"
  sleep 0.5
}

# Screenshot of the main window into $1 (PNG); sets SMOKE_MENU, the height of the menu bar above
# the 611 x 441 machine face.
smoke_shot() {
  import -window "$SMOKE_WIN" "$1"
  local h
  h=$(identify -format '%h' "$1")
  SMOKE_MENU=$((h - 441))
}

# Colour of face pixel (x, y) in screenshot $1, as "r,g,b".
smoke_pixel() {
  convert "$1" -crop "1x1+$2+$((SMOKE_MENU + $3))" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

smoke_expect_pixel() {
  local got
  got=$(smoke_pixel "$1" "$2" "$3")
  [[ "$got" == "$4" ]] || smoke_fail "pixel ($2, $3) is $got, expected $4 ($5)"
}

# A checksum of the face rectangle (x, y, w, h) of screenshot $1.
smoke_area() {
  convert "$1" -crop "$4x$5+$2+$((SMOKE_MENU + $3))" -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# Clicks face point (x, y) of the main window.
smoke_click() {
  xdotool mousemove --window "$SMOKE_WIN" "$1" $((SMOKE_MENU + $2)) click 1
}

# Takes the win if the results window is open.
smoke_take_if_won() {
  local results
  results=$(xdotool search --onlyvisible --name 'Results$' 2>/dev/null | head -n1 || true)
  if [[ -n "$results" ]]; then
    xdotool windowfocus "$results" 2>/dev/null || true
    xdotool key Return 2>/dev/null || true
    sleep 1
  fi
}

# Waits (at most $1 seconds) for the results window; sets SMOKE_RESULTS.
smoke_wait_results() {
  SMOKE_RESULTS=""
  for _ in $(seq $(($1 * 10))); do
    SMOKE_RESULTS=$(xdotool search --onlyvisible --name 'Results$' 2>/dev/null | head -n1 || true)
    [[ -n "$SMOKE_RESULTS" ]] && return 0
    sleep 0.1
  done
  smoke_fail "no results window"
}

# After a spin has started: takes every win the results window shows, and returns once the
# Spin button has shown its normal face for two seconds with no results window open (the face
# checksum $1 was taken before the spin; the spin dims it).
smoke_wait_spin_done() {
  local normal=$1 quiet=0 shot="$SMOKE_TMP/poll.png"
  sleep 1
  for _ in $(seq 120); do
    if xdotool search --onlyvisible --name 'Results$' >/dev/null 2>&1; then
      smoke_take_if_won
      quiet=0
      continue
    fi
    smoke_shot "$shot"
    if [[ "$(smoke_area "$shot" 472 352 127 75)" == "$normal" ]]; then
      quiet=$((quiet + 1))
      [[ $quiet -ge 4 ]] && return 0
    else
      quiet=0
    fi
    sleep 0.5
  done
  smoke_fail "the spin did not end"
}

# File > Quit (the last item of the File menu), tried again should a key go astray.
smoke_quit_via_menu() {
  for _ in 1 2 3; do
    smoke_take_if_won
    xdotool windowfocus "$SMOKE_WIN" 2>/dev/null || true
    xdotool key --window "$SMOKE_WIN" alt+f 2>/dev/null || true
    sleep 0.5
    xdotool key Up Return 2>/dev/null || true
    for _ in $(seq 40); do
      kill -0 "$SMOKE_GAME" 2>/dev/null || { SMOKE_GAME=""; return 0; }
      sleep 0.1
    done
    xdotool key Escape Escape 2>/dev/null || true
  done
  smoke_fail "File > Quit did not end the game"
}

# Waits until the game process has ended (at most $1 seconds).
smoke_wait_exit() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$SMOKE_GAME" 2>/dev/null || { SMOKE_GAME=""; return 0; }
    sleep 0.1
  done
  import -window root "${SMOKE_SHOTS:-$SMOKE_TMP}/not-ended.png" 2>/dev/null || true
  smoke_fail "the game did not end"
}

# Polls command "$2..." every tenth of a second for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts weston on its X11 backend inside a private Xvfb (weston's headless backend has no seat,
# so no key could reach a client there), with a socket named $1 in a private runtime folder.
# Exits with status 77 (skipped) when weston is not installed; scripts/setup.sh --tests
# installs it. Sets SMOKE_WESTON_SOCKET and SMOKE_OUTPUT (weston's output window on the X
# display). No idle time-out: an output weston has blanked sends no frame callbacks, and a
# client's window then draws nothing at all.
smoke_start_weston() {
  if ! command -v weston >/dev/null 2>&1; then
    echo "SKIPPED: weston is not installed (scripts/setup.sh --tests installs it)"
    exit 77
  fi
  smoke_start_x
  export XDG_RUNTIME_DIR="$SMOKE_TMP/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  SMOKE_WESTON_SOCKET="$1-$$"
  weston --backend=x11-backend.so --socket="$SMOKE_WESTON_SOCKET" --no-config --use-pixman \
    --idle-time=0 --width=1024 --height=768 --log="$SMOKE_TMP/weston.log" &
  SMOKE_WESTON=$!
  trap smoke_stop_weston EXIT
  wait_for 60 smoke_weston_socket_ready || smoke_weston_failed "weston did not open its socket"
  SMOKE_OUTPUT=""
  wait_for 60 smoke_weston_output_ready ||
    smoke_weston_failed "weston's output window did not appear"
}
smoke_stop_weston() {
  kill "$SMOKE_WESTON" 2>/dev/null || true
  smoke_cleanup
}
smoke_weston_failed() {
  cat "$SMOKE_TMP/weston.log" >&2 2>/dev/null || true
  smoke_fail "$*"
}
smoke_weston_socket_ready() { [[ -S "$XDG_RUNTIME_DIR/$SMOKE_WESTON_SOCKET" ]]; }
smoke_weston_output_ready() {
  SMOKE_OUTPUT=$(xdotool search --class '^weston' 2>/dev/null | head -n1 || true)
  [[ -n "$SMOKE_OUTPUT" ]]
}
