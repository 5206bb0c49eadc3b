#!/usr/bin/env bash
# Two starts on one game folder: the second brings the running game forward and ends with
# status 0, touching nothing; one that cannot reach the running game says that the game is
# already open and ends; the lock of a game killed with -9 is taken over by the next start.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
smoke_start_x
home="$SMOKE_TMP/home"
mkdir -p "$home"
ini="$home/VELMO.INI"

second_start() {
  VELMORA_HOME="$home" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$exe" >"$SMOKE_TMP/second.log" 2>&1 &
  SMOKE_SECOND=$!
}
wait_second() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$SMOKE_SECOND" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$SMOKE_SECOND" 2>/dev/null && { kill -9 "$SMOKE_SECOND"; smoke_fail "the second start did not end"; }
  SMOKE_STATUS=0
  wait "$SMOKE_SECOND" || SMOKE_STATUS=$?
}

smoke_start_game "$exe" "$home"
[[ -f "$home/VELMO.lock" ]] || smoke_fail "no lock file beside the game file"
# A bet, so the game file holds something of this run.
smoke_shot "$SMOKE_TMP/start.png"
smoke_click 535 309
sleep 1
before=$(md5sum "$ini" 2>/dev/null || echo none)
xdotool windowminimize "$SMOKE_WIN" 2>/dev/null || true
sleep 0.5

# 1. The second start asks the running game to come forward and ends at once with status 0.
second_start
wait_second 10
[[ $SMOKE_STATUS == 0 ]] || { cat "$SMOKE_TMP/second.log" >&2; smoke_fail "second start: status $SMOKE_STATUS"; }
kill -0 "$SMOKE_GAME" || smoke_fail "the running game ended"
[[ "$(md5sum "$ini" 2>/dev/null || echo none)" == "$before" ]] || smoke_fail "the second start changed the game file"
visible=$(xdotool search --onlyvisible --name '^Velmora Video Slots \(32-bit version\)$' 2>/dev/null | wc -l)
[[ $visible == 1 ]] || smoke_fail "$visible game windows shown after the second start (one brought forward expected)"
echo "second start: brought the running game forward and ended with status 0"

# The simulator writes no history into the folder the running game holds.
sim="$(dirname "$exe")/velmora-sim"
if [[ -x "$sim" ]]; then
  history_before=$(md5sum "$home/VELMOHIS.json" 2>/dev/null || echo none)
  status=0
  "$sim" --spins 20 --threads 1 --history "$home/VELMOHIS.json" >"$SMOKE_TMP/sim.log" 2>&1 || status=$?
  [[ $status == 1 ]] || smoke_fail "velmora-sim --history into the running game's folder: status $status"
  grep -q 'running game' "$SMOKE_TMP/sim.log" || smoke_fail "velmora-sim did not say why: $(cat "$SMOKE_TMP/sim.log")"
  [[ "$(md5sum "$home/VELMOHIS.json" 2>/dev/null || echo none)" == "$history_before" ]] \
    || smoke_fail "velmora-sim wrote the running game's history"
  echo "velmora-sim --history: refused the running game's folder"
fi

# 2. A running game that does not answer (stopped): the second start says so and ends.
kill -STOP "$SMOKE_GAME"
second_start
box=""
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name '^Velmora Video Slots$' 2>/dev/null | head -n1 || true)
  [[ -n "$box" ]] && break
  sleep 0.1
done
[[ -n "$box" ]] || { kill -CONT "$SMOKE_GAME"; smoke_fail "no message from a start that cannot reach the game"; }
import -window root "${SMOKE_SHOTS:-$SMOKE_TMP}/already-open.png" 2>/dev/null || true
# Enter on the box's OK, tried again until the refused start has ended.
for _ in $(seq 20); do
  xdotool windowfocus "$box" 2>/dev/null || true
  xdotool key --window "$box" Return 2>/dev/null || xdotool key Return 2>/dev/null || true
  sleep 0.3
  kill -0 "$SMOKE_SECOND" 2>/dev/null || break
done
wait_second 10
kill -CONT "$SMOKE_GAME"
[[ $SMOKE_STATUS == 1 ]] || smoke_fail "already open: status $SMOKE_STATUS, expected 1"
[[ "$(md5sum "$ini" 2>/dev/null || echo none)" == "$before" ]] || smoke_fail "the refused start changed the game file"
echo "a start that cannot reach the game: said so and ended with status 1"

# 3. Killed with -9, the game leaves its lock; the next start takes it over and plays.
kill -9 "$SMOKE_GAME"
wait "$SMOKE_GAME" 2>/dev/null || true
SMOKE_GAME=""
[[ -f "$home/VELMO.lock" ]] || smoke_fail "the killed game left no lock to take over"
smoke_start_game "$exe" "$home"
smoke_quit_via_menu
[[ ! -e "$home/VELMO.lock" ]] || smoke_fail "the lock is still there after File > Quit"
echo "the lock of a killed game was taken over; File > Quit let it go"
