#!/usr/bin/env bash
# The game under Openbox, a window manager that draws minimise and maximise on every dialog
# unless it is told the dialog is a toolbar: Statistics must say so and offer no minimise; the
# machine minimised while Statistics is open must come back with it, and the machine must not be
# left blocked once Statistics has closed. Exit status 77 (skipped) when openbox is not installed;
# scripts/setup.sh --tests installs it.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
if ! command -v openbox >/dev/null 2>&1; then
  echo "SKIPPED: openbox is not installed (scripts/setup.sh --tests installs it)"
  exit 77
fi
smoke_start_x
openbox >"$SMOKE_TMP/openbox.log" 2>&1 &
openbox_pid=$!
smoke_stop_openbox() {
  kill "$openbox_pid" 2>/dev/null || true
  smoke_cleanup
}
trap smoke_stop_openbox EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || smoke_fail "openbox did not start"

home="$SMOKE_TMP/home"
mkdir -p "$home"
smoke_start_game "$exe" "$home"

# File > Statistics, the fourth item.
xdotool key --window "$SMOKE_WIN" alt+f
sleep 0.5
xdotool key Down Down Down Return
stats=""
for _ in $(seq 100); do
  stats=$(xdotool search --onlyvisible --name '^Game Statistics$' 2>/dev/null | head -n1 || true)
  [[ -n "$stats" ]] && break
  sleep 0.1
done
[[ -n "$stats" ]] || smoke_fail "Statistics did not open"
sleep 0.5
[[ -n "${SMOKE_SHOTS:-}" ]] && import -window root "$SMOKE_SHOTS/openbox-statistics.png"

xprop -id "$stats" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLBAR ||
  smoke_fail "Statistics does not tell openbox it is a toolbar: $(xprop -id "$stats" _NET_WM_WINDOW_TYPE)"
actions=$(xprop -id "$stats" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" && smoke_fail "openbox lets Statistics minimise: $actions"
grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" && smoke_fail "openbox lets Statistics maximise: $actions"
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || smoke_fail "openbox gives Statistics no close: $actions"

state_of() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
# Both windows in the Normal state for a second in a row, within $1 seconds.
both_normal_within() {
  local deadline=$((SECONDS + $1)) run=0
  while ((SECONDS < deadline)); do
    if [[ "$(state_of "$SMOKE_WIN")" == Normal && "$(state_of "$stats")" == Normal ]]; then
      run=$((run + 1))
      ((run >= 10)) && return 0
    else
      run=0
    fi
    sleep 0.1
  done
  return 1
}

# Minimising the machine takes Statistics with it; both come back. The game is held stopped
# while Openbox minimises it, so the minimise is seen for certain before the game, let go,
# undoes it (a spy on WM_STATE may read the property only after the game has put it back).
kill -STOP "$SMOKE_GAME"
xdotool windowminimize "$SMOKE_WIN"
minimised=""
for _ in $(seq 100); do
  [[ "$(state_of "$SMOKE_WIN")" == Iconic ]] && { minimised=yes; break; }
  sleep 0.1
done
kill -CONT "$SMOKE_GAME"
[[ -n "$minimised" ]] || smoke_fail "openbox did not minimise the machine at all"
both_normal_within 10 || smoke_fail "the machine and Statistics did not come back: machine" \
  "$(state_of "$SMOKE_WIN"), Statistics $(state_of "$stats")"

# Statistics asked to minimise on its own stays.
xdotool windowminimize "$stats"
both_normal_within 10 || smoke_fail "Statistics minimised: $(state_of "$stats")"

# OK closes Statistics, and the machine takes keys again: Ctrl+Q ends the game.
xdotool windowfocus "$stats" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Game Statistics$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Game Statistics$' >/dev/null 2>&1 &&
  smoke_fail "Statistics did not close"
xdotool windowfocus "$SMOKE_WIN" 2>/dev/null || true
xdotool key ctrl+q
smoke_wait_exit 30
echo "openbox smoke test passed"
