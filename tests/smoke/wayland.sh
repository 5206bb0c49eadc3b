#!/usr/bin/env bash
# The game as a native Wayland client of weston: weston runs on its X11 backend inside Xvfb,
# whose keyboard is the compositor's seat (weston's headless backend has no seat, so no key
# could reach the game there). The game gets no X display at all, so whatever it shows came
# through Wayland. The right Super key and B each bet a coin, Enter spins, Ctrl+Q quits; the
# game file must hold the spin and no window position, which a Wayland desktop never reports.
# Every step waits for what it needs (the compositor's socket, the machine on its output, the
# wheels at rest, the game's end) with generous limits, so a loaded machine only makes it slower.
# Exit status 77 (skipped) when weston is not installed; scripts/setup.sh --tests installs it.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
smoke_start_weston velmora-smoke
socket=$SMOKE_WESTON_SOCKET
output=$SMOKE_OUTPUT

shot="$SMOKE_TMP/output.png"
# The compositor's output into $1, without the panel along its top (its clock changes).
grab() {
  import -window "$output" "$SMOKE_TMP/grab.png" 2>/dev/null &&
    convert "$SMOKE_TMP/grab.png" -crop 1024x734+0+34 +repage "$1" 2>/dev/null
}
# The height of the band of rows in which pictures $1 and $2 differ (1 when they are the same).
differing_rows() {
  convert "$1" "$2" -compose difference -composite -threshold 0 -trim -format '%h' info: 2>/dev/null
}
# The banner scrolls its text along the top of the machine all the time, in a band of rows far
# lower than anything else that changes (the wheels, the bet marks and figures): a difference
# as tall as that band is the banner alone.
kBannerRows=20
# The machine's console grey covers much of its face: the game is on the output when there is
# that much of it.
machine_shown() {
  grab "$shot" || return 1
  local grey
  grey=$(convert "$shot" -format %c histogram:info:- 2>/dev/null |
    sed -n 's/^ *\([0-9]*\):.*(192,192,192.*/\1/p' | head -n1)
  [[ ${grey:-0} -ge 40000 ]]
}
# Nothing but the banner changing for $1 seconds in a row (within two minutes).
steady_for() {
  local need=$1 since=$SECONDS deadline=$((SECONDS + 120)) rows
  grab "$SMOKE_TMP/last.png" || return 1
  while ((SECONDS - since < need)); do
    ((SECONDS < deadline)) || return 1
    sleep 0.5
    grab "$SMOKE_TMP/now.png" || return 1
    rows=$(differing_rows "$SMOKE_TMP/last.png" "$SMOKE_TMP/now.png") || return 1
    ((rows <= kBannerRows)) || since=$SECONDS
    mv "$SMOKE_TMP/now.png" "$SMOKE_TMP/last.png"
  done
}
game_ended() { ! kill -0 "$SMOKE_GAME" 2>/dev/null; }
# On a failure the output, weston's log and the game's are kept, and their place is named.
game_failed() {
  local kept
  kept=$(mktemp -d "${SMOKE_SHOTS:-${TMPDIR:-/tmp}}/velmora-wayland-failed.XXXXXX")
  import -window root "$kept/output.png" 2>/dev/null || true
  cp "$SMOKE_TMP/weston.log" "$SMOKE_TMP/game.log" "$kept/" 2>/dev/null || true
  cat "$SMOKE_TMP/game.log" >&2 2>/dev/null || true
  smoke_fail "$* (output, weston's and the game's logs kept in $kept)"
}

home="$SMOKE_TMP/home"
mkdir -p "$home"
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland VELMORA_HOME="$home" \
  VELMORA_SEED=6 SDL_AUDIODRIVER=dummy "$exe" >"$SMOKE_TMP/game.log" 2>&1 &
SMOKE_GAME=$!
shown_or_ended() { game_ended || machine_shown; }
wait_for 90 shown_or_ended || game_failed "the machine did not appear on weston's output"
game_ended && game_failed "the game ended before its window was shown"

# The compositor's X window takes the X keyboard, and a click on the machine's console (which
# takes no clicks itself) makes weston give its seat's keyboard to the game's window.
xdotool windowfocus --sync "$output" 2>/dev/null || xdotool windowfocus "$output"
steady_for 1 || game_failed "weston's output did not settle"
click_console() {
  grab "$shot" || return 1
  local box row x
  box=$(convert "$shot" -fill black +opaque 'rgb(192,192,192)' -fill white -opaque 'rgb(192,192,192)' \
    -trim -format '%X %Y %w %h' info: 2>/dev/null | tr -d '+') || return 1
  read -r _ y0 _ h <<<"$box"
  # A row through the lower half of the grey, away from the title bar: its first pixel of a run
  # of ten console pixels.
  row=$((y0 + h * 3 / 5))
  x=$(convert "$shot" -crop "1024x1+0+$row" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,:]' '/#C0C0C0/ { if ($1 == last + 1) run++; else run = 1; last = $1;
                              if (run == 10) { print $1 - 9; exit } }')
  [[ -n "$x" ]] || return 1
  xdotool mousemove --window "$output" $((x + 4)) $((row + 34)) click 1
}
click_console || game_failed "the machine's console was not found on weston's output"
steady_for 1 || game_failed "weston's output did not settle"
key() { xdotool key "$@"; }
# Presses key $1 and waits until the machine shows more than the banner's change.
changed() {
  grab "$shot" || return 1
  local rows
  rows=$(differing_rows "$SMOKE_TMP/before.png" "$shot") || return 1
  ((rows > kBannerRows))
}
key_shows() {
  grab "$SMOKE_TMP/before.png" || game_failed "weston's output could not be read"
  key "$1"
  wait_for "${2:-60}" changed
}
key_shows Super_R || game_failed "the right Super key placed no bet"
key_shows b || game_failed "B placed no bet"
key_shows Return || game_failed "Enter did not spin"
# The wheels turn, then the machine comes to rest.
steady_for 3 || game_failed "the machine did not come to rest after the spin"
[[ -n "${SMOKE_SHOTS:-}" ]] && import -window root "$SMOKE_SHOTS/wayland-after-spin.png"

# The seed's first spin of two coins wins nothing; should it win, Enter takes it first.
for _ in 1 2 3; do
  key ctrl+q
  wait_for 30 game_ended && break
  key Return
  steady_for 3 || true
done
game_ended || game_failed "Ctrl+Q did not end the game"
wait "$SMOKE_GAME" || game_failed "the game ended with status $?"
SMOKE_GAME=""

file="$home/VELMO.INI"
[[ -f "$file" ]] || smoke_fail "the game wrote no game file"
current=$(sed -n '/^\[Current Game\]/,/^\[/p' "$file")
spins=$(sed -n 's/^Spins=//p' <<<"$current" | tr -d '\r ')
[[ "${spins:-0}" -ge 1 ]] || smoke_fail "the game file holds no spin (Spins=$spins)"
lastbet=$(sed -n 's/^LastBet=//p' <<<"$current" | tr -d '\r ')
[[ "$lastbet" == "0.50" ]] || smoke_fail "the two bet keys placed $lastbet, expected 0.50"
if grep -q '^LeftPos=\|^TopPos=' "$file"; then
  smoke_fail "a window position was saved that Wayland never reported"
fi
echo "wayland smoke test passed: $spins spins, last bet $lastbet"
