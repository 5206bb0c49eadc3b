#!/usr/bin/env bash
# Starts the game on an empty game directory, checks the machine face, bets 8 coins with the
# mouse and spins with Enter. The seed deals a first spin that wins $25: the results window
# shows it and Take credits it. Then File > Quit, and the game file it wrote; then a second run
# that restores the game and keeps a bet through a termination signal.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
smoke_start_x
export SMOKE_SEED=6
home="$SMOKE_TMP/home"
mkdir -p "$home"
smoke_start_game "$exe" "$home"

shot="$SMOKE_TMP/start.png"
smoke_shot "$shot"
[[ "$(identify -format '%w' "$shot")" == 611 ]] || smoke_fail "window width is not 611"
smoke_expect_pixel "$shot" 130 30 "192,192,192" "console grey"
smoke_expect_pixel "$shot" 169 100 "0,0,0" "wheel 0 frame, black outline"
smoke_expect_pixel "$shot" 168 100 "128,128,128" "wheel 0 frame, dark edge"
smoke_expect_pixel "$shot" 236 100 "255,255,255" "wheel 0 frame, light edge"
smoke_expect_pixel "$shot" 165 115 "255,0,0" "pay line 1 in the console margin"
smoke_expect_pixel "$shot" 130 200 "192,192,192" "console margin"
first=$(smoke_area "$shot" 410 106 31 21)
for marker in "410 218" "410 330" "188 403" "268 403" "348 403" "410 403" "410 27"; do
  # shellcheck disable=SC2086
  [[ "$(smoke_area "$shot" $marker 31 21)" == "$first" ]] || smoke_fail "no-bet marks differ ($marker)"
done

smoke_click 535 309   # Bet 8
sleep 0.5
shot="$SMOKE_TMP/bet.png"
smoke_shot "$shot"
[[ "$(smoke_area "$shot" 410 106 31 21)" != "$first" ]] || smoke_fail "Bet 8 put no coin on line 1"
[[ "$(smoke_area "$shot" 410 27 31 21)" != "$first" ]] || smoke_fail "Bet 8 put no coin on line 8"

spin_face=$(smoke_area "$shot" 472 352 127 75)
xdotool key --window "$SMOKE_WIN" Return
smoke_wait_results 15
sleep 0.5
import -window root "$SMOKE_TMP/results.png"
cp "$SMOKE_TMP/results.png" "${SMOKE_SHOTS:-$SMOKE_TMP}/results.png" 2>/dev/null || true
title=$(xdotool getwindowname "$SMOKE_RESULTS")
[[ "$title" == "Velmora Video Slots -- Spin #1 Results" ]] || smoke_fail "results caption: $title"
xdotool windowfocus "$SMOKE_RESULTS" 2>/dev/null || true
# Take is the default button. The press closes the window, so the key goes through the focus
# (a key sent to the window itself would find it gone by the release).
xdotool key Return
smoke_wait_spin_done "$spin_face"
shot="$SMOKE_TMP/spun.png"
smoke_shot "$shot"
cp "$shot" "${SMOKE_SHOTS:-$SMOKE_TMP}/after-spin.png" 2>/dev/null || true

smoke_quit_via_menu

ini="$home/VELMO.INI"
[[ -f "$ini" ]] || smoke_fail "no game file after quitting"
sections=$(grep -a '^\[' "$ini" | tr -d '\r' | paste -sd,)
# The file came into being with the first spin (the slots and the current game); the exit
# added the window position.
expected="[Saved Game #1],[Saved Game #2],[Saved Game #3],[Saved Game #4],[Saved Game #5],[Saved Game #6],[Saved Game #7],[Saved Game #8],[Saved Game #9],[Saved Game #10],[Current Game],[Settings]"
[[ "$sections" == "$expected" ]] || smoke_fail "sections are $sections"
current=$(sed -n '/^\[Current Game\]/,$p' "$ini" | tr -d '\r')
grep -q '^GameName=Current Game Settings' <<<"$current" || smoke_fail "current game name"
grep -q '^Spins=1$' <<<"$current" || smoke_fail "the spin was not counted: $(grep Spins <<<"$current")"
grep -q '^TotalWagers=2.00$' <<<"$current" || smoke_fail "the bet was not counted"
grep -q '^LastBet=2.00$' <<<"$current" || smoke_fail "last bet"
grep -q '^Credits=1023.00$' <<<"$current" || smoke_fail "Take did not credit the win: $(grep Credits <<<"$current")"

# The game on the table comes back, and a termination signal keeps it too; a coin placed on a
# line but not spun goes back to the credits.
smoke_start_game "$exe" "$home"
smoke_click 535 229   # Bet 1
sleep 0.5
kill -TERM "$SMOKE_GAME"
smoke_wait_exit 10
current=$(sed -n '/^\[Current Game\]/,$p' "$ini" | tr -d '\r')
grep -q '^Spins=1$' <<<"$current" || smoke_fail "the restored game lost its spin"
grep -q '^TotalWagers=2.00$' <<<"$current" || smoke_fail "SIGTERM kept the unspun bet: $(grep TotalWagers <<<"$current")"
grep -q '^Credits=1023.00$' <<<"$current" || smoke_fail "SIGTERM lost the unspun bet: $(grep Credits <<<"$current")"
echo "smoke.play passed"
