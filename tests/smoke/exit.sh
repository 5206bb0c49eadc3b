#!/usr/bin/env bash
# The game kept through the ways a run can end: a termination signal with the results window
# open takes the win and exits with status 0 at once; a kill -9 after a completed spin loses
# nothing of it; a kill -9 in the middle of a spin loses that spin as a whole.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
smoke_start_x
# The seed deals a first spin of eight 25-cent coins that wins $25 (every run starts the same).
export SMOKE_SEED=6
home="$SMOKE_TMP/home"
mkdir -p "$home"
ini="$home/VELMO.INI"

current_game() { sed -n '/^\[Current Game\]/,$p' "$ini" | tr -d '\r'; }
expect_current() {
  local current
  current=$(current_game)
  for line in "$@"; do
    grep -qx "$line" <<<"$current" || smoke_fail "$1 ...: expected $line, the file has: $(paste -sd' ' <<<"$current")"
  done
}
# Bet 8 and spin with Enter; returns once the results window is open.
spin_to_results() {
  smoke_shot "$SMOKE_TMP/before.png"
  smoke_click 535 309
  sleep 0.5
  SMOKE_SPIN_FACE=$(smoke_area "$SMOKE_TMP/before.png" 472 352 127 75)
  xdotool key --window "$SMOKE_WIN" Return
  smoke_wait_results 15
  sleep 0.3
}
# Sends a signal and waits for the end; prints how long the exit took.
end_with() {
  local signal=$1 pid=$SMOKE_GAME start status
  start=$(date +%s%N)
  kill "-$signal" "$pid"
  smoke_wait_exit 10
  status=0
  wait "$pid" 2>/dev/null || status=$?
  echo "SIG$signal: ended after $(( ($(date +%s%N) - start) / 1000000 )) ms with status $status"
  SMOKE_STATUS=$status
}

# 1. SIGTERM while the results window shows the win: the win is taken, then saved.
smoke_start_game "$exe" "$home"
spin_to_results
end_with TERM
[[ $SMOKE_STATUS == 0 ]] || smoke_fail "SIGTERM with the results window open: exit status $SMOKE_STATUS"
expect_current "Spins=1" "Credits=1023.00" "TotalWagers=2.00" "LastBet=2.00"

# 2. A completed spin is on disk before the next one: kill -9 after it loses nothing.
smoke_start_game "$exe" "$home"
spin_to_results
xdotool windowfocus "$SMOKE_RESULTS" 2>/dev/null || true
xdotool key Return
smoke_wait_spin_done "$SMOKE_SPIN_FACE"
end_with KILL
expect_current "Spins=2" "Credits=1046.00" "TotalWagers=4.00"

# 3. kill -9 in the middle of a spin: the next start has the game as it stood before it.
smoke_start_game "$exe" "$home"
smoke_click 535 309
sleep 0.5
xdotool key --window "$SMOKE_WIN" Return
sleep 0.4
end_with KILL
expect_current "Spins=2" "Credits=1046.00" "TotalWagers=4.00"

# 4. The next start shows that game, and a coin placed but not spun goes back at File > Quit.
smoke_start_game "$exe" "$home"
smoke_shot "$SMOKE_TMP/restored.png"
smoke_click 535 229   # Bet 1
sleep 0.5
smoke_quit_via_menu
expect_current "Spins=2" "Credits=1046.00" "TotalWagers=4.00"

# 5. Ctrl+Q ends the game by the same path as File > Quit: the coin placed goes back and the
# game is saved.
smoke_start_game "$exe" "$home"
smoke_click 535 229   # Bet 1
sleep 0.5
xdotool windowfocus "$SMOKE_WIN" 2>/dev/null || true
# The window is gone before the key's release reaches it, so xdotool's own status tells nothing.
xdotool key --window "$SMOKE_WIN" ctrl+q 2>/dev/null || true
smoke_wait_exit 10
expect_current "Spins=2" "Credits=1046.00" "TotalWagers=4.00"
echo "smoke.exit passed"
