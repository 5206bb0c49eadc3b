#!/usr/bin/env bash
# The game as a native Wayland client of weston: weston runs on its X11 backend inside Xvfb,
# whose keyboard is the compositor's seat (weston's headless backend has no seat, so no key
# could reach the game there). The right Super key and B each bet a coin, Enter spins, Ctrl+Q
# quits; the game file must hold the spin and
# no window position, which a Wayland desktop never reports.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
smoke_start_x
export XDG_RUNTIME_DIR="$SMOKE_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="velmora-smoke-$$"
weston --backend=x11-backend.so --socket="$socket" --no-config --use-pixman --width=1024 \
  --height=768 --log="$SMOKE_TMP/weston.log" &
weston_pid=$!
smoke_stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  smoke_cleanup
}
trap smoke_stop_weston EXIT
for _ in $(seq 100); do [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break; sleep 0.1; done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || { cat "$SMOKE_TMP/weston.log" >&2; smoke_fail "weston did not start"; }
output=""
for _ in $(seq 100); do
  output=$(xdotool search --class '^weston' 2>/dev/null | head -n1 || true)
  [[ -n "$output" ]] && break
  sleep 0.1
done
[[ -n "$output" ]] || { cat "$SMOKE_TMP/weston.log" >&2; smoke_fail "weston's output window did not appear"; }

home="$SMOKE_TMP/home"
mkdir -p "$home"
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland VELMORA_HOME="$home" VELMORA_SEED=6 \
  SDL_AUDIODRIVER=dummy "$exe" >"$SMOKE_TMP/game.log" 2>&1 &
SMOKE_GAME=$!
sleep 4
kill -0 "$SMOKE_GAME" 2>/dev/null || { cat "$SMOKE_TMP/game.log" >&2; smoke_fail "the game ended"; }
# A native client: no X window of the game's own.
if xdotool search --name 'Velmora Video Slots' >/dev/null 2>&1; then
  smoke_fail "the game opened an X window instead of a Wayland one"
fi
grep -qi "could not\|failed to" "$SMOKE_TMP/game.log" && { cat "$SMOKE_TMP/game.log" >&2; smoke_fail "the game reported a platform failure"; }

xdotool windowfocus --sync "$output" 2>/dev/null || xdotool windowfocus "$output"
sleep 0.5
key() { xdotool key "$@"; sleep 0.4; }
key Super_R
key b
key Return
sleep 8
[[ -n "${SMOKE_SHOTS:-}" ]] && import -window root "$SMOKE_SHOTS/wayland-after-spin.png"
# The seed's first spin of two coins wins nothing; should it win, Enter takes it first.
for _ in 1 2; do
  key ctrl+q
  for _ in $(seq 150); do kill -0 "$SMOKE_GAME" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$SMOKE_GAME" 2>/dev/null || break
  key Return
  sleep 2
done
kill -0 "$SMOKE_GAME" 2>/dev/null && {
  import -window root "$SMOKE_TMP/not-ended.png" 2>/dev/null || true
  smoke_fail "Ctrl+Q did not end the game"
}
SMOKE_GAME=""

file="$home/VELMO.INI"
current=$(sed -n '/^\[Current Game\]/,/^\[/p' "$file")
spins=$(sed -n 's/^Spins=//p' <<<"$current" | tr -d '\r ')
[[ "$spins" -ge 1 ]] || smoke_fail "the game file holds no spin (Spins=$spins)"
lastbet=$(sed -n 's/^LastBet=//p' <<<"$current" | tr -d '\r ')
[[ "$lastbet" == "0.50" ]] || smoke_fail "the two bet keys placed $lastbet, expected 0.50"
if grep -q '^LeftPos=\|^TopPos=' "$file"; then
  smoke_fail "a window position was saved that Wayland never reported"
fi
echo "wayland smoke test passed: $spins spins, last bet $lastbet"
