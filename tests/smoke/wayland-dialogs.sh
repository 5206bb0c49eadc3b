#!/usr/bin/env bash
# The title-bar buttons Qt draws on a Wayland dialog, pressed: weston (its X11 backend inside
# Xvfb) runs the game as a native Wayland client. Statistics is minimised from its own title
# bar and must be on the output again at once, with the machine still waiting for it; it is
# maximised from its title bar, which must neither end the game (a compositor ends a client
# whose fixed-size window keeps its size) nor leave it larger than it is; Enter then closes it
# and Ctrl+Q ends the game with status 0. The buttons are found from the place Statistics takes
# on the output, by comparing the output before and after it opens, with the machine's banner
# off. Exit status 77 (skipped) when weston is not installed.
source "$(dirname "$0")/lib.sh"
exe=${1:?path of velmora}
smoke_start_weston velmora-dialogs
socket=$SMOKE_WESTON_SOCKET
output=$SMOKE_OUTPUT

shot="$SMOKE_TMP/output.png"
# The output below weston's 32-pixel panel (its clock changes).
take() { import -window "$output" "$1" 2>/dev/null; }
output_sum() {
  take "$shot" || return 1
  convert "$shot" -crop 1024x736+0+32 +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
# The output unchanged for $1 seconds in a row, within a minute.
steady_for() {
  local need=$1 since=$SECONDS last now deadline=$((SECONDS + 60))
  last=$(output_sum) || return 1
  while ((SECONDS - since < need)); do
    ((SECONDS < deadline)) || return 1
    sleep 0.5
    now=$(output_sum) || return 1
    if [[ "$now" != "$last" ]]; then
      last=$now
      since=$SECONDS
    fi
  done
}
machine_shown() {
  take "$shot" || return 1
  local grey
  grey=$(convert "$shot" -format %c histogram:info:- 2>/dev/null |
    sed -n 's/^ *\([0-9]*\):.*(192,192,192.*/\1/p' | head -n1)
  [[ ${grey:-0} -ge 50000 ]]
}
game_ended() { ! kill -0 "$SMOKE_GAME" 2>/dev/null; }
game_failed() {
  cat "$SMOKE_TMP/game.log" >&2 2>/dev/null || true
  take "${SMOKE_SHOTS:-$SMOKE_TMP}/wayland-dialogs-failed.png" || true
  smoke_fail "$*"
}
# The box, as "W H X Y" in output pixels, where picture $2 differs from picture $1 below the
# panel, outside the rectangle "X1,Y1 X2,Y2" given as $3 (painted over in both first).
changed_box() {
  local mask=${3:-0,0 0,0}
  convert \( "$1" -fill black -draw "rectangle $mask" \) \( "$2" -fill black -draw "rectangle $mask" \) \
    -compose difference -composite -crop 1024x736+0+32 -threshold 0 -format '%@' info: \
    2>/dev/null | sed 's/[x+]/ /g'
  echo
}
empty="$SMOKE_TMP/empty.png"
take "$empty" || smoke_fail "weston's output could not be read"

home="$SMOKE_TMP/home"
mkdir -p "$home"
# The banner off (the second item of its menu), so that nothing on the output moves by itself.
printf '[Current Game]\r\nBannerOn=1\r\n' >"$home/VELMO.INI"
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland VELMORA_HOME="$home" \
  SDL_AUDIODRIVER=dummy "$exe" >"$SMOKE_TMP/game.log" 2>&1 &
SMOKE_GAME=$!
wait_for 90 machine_shown || game_failed "the machine did not appear on weston's output"
xdotool mousemove --window "$output" 1000 10 2>/dev/null || true  # the pointer on the panel
xdotool windowfocus --sync "$output" 2>/dev/null || xdotool windowfocus "$output"
steady_for 1 || game_failed "weston's output could not be read"

before="$SMOKE_TMP/before.png"
take "$before" || game_failed "weston's output could not be read"
# The machine's title bar, which greys when Statistics takes the focus, is left out of the
# comparisons below.
read -r mw mh mx my <<<"$(changed_box "$empty" "$before")"
[[ ${mw:-0} -ge 600 ]] || game_failed "the machine was not found on the output"
mask="$((mx - 4)),$((32 + my - 4)) $((mx + mw + 4)),$((32 + my + 36))"

# Statistics (File, the fourth item), 283 x 401 inside Qt's title bar (30 pixels) and 3-pixel
# border: found by its bottom right corner, which the machine's title bar never hides.
stats_w=$((283 + 6))
stats_h=$((401 + 33))
stats_x=0
stats_y=0
statistics_shown() {
  take "$shot" || return 1
  local w h x y
  read -r w h x y <<<"$(changed_box "$before" "$shot" "$mask")"
  [[ ${w:-0} -ge $((stats_w - 10)) && ${h:-0} -ge 300 ]] || return 1
  stats_x=$((x + w - stats_w))
  stats_y=$((32 + y + h - stats_h))
}
xdotool key alt+f
sleep 1
xdotool key Down Down Down Return
wait_for 30 statistics_shown || game_failed "Statistics did not open"
sleep 1
statistics_shown || game_failed "Statistics did not stay open"
[[ -n "${SMOKE_SHOTS:-}" ]] && cp "$shot" "$SMOKE_SHOTS/wayland-statistics.png"
# Qt's title bar buttons: 18 pixels wide, 5 apart, the last 8 from the right edge.
button_y() { echo $((stats_y + 15)); }
button_x() { echo $((stats_x + stats_w - 3 - 8 - 9 - 23 * $1)); }  # 0 close, 1 maximise, 2 minimise

# Minimise: back on the output at once.
press() {
  xdotool mousemove --window "$output" "$(button_x "$1")" "$(button_y)" click 1
  sleep 0.3
  xdotool mousemove --window "$output" 1000 10 2>/dev/null || true  # off the picture again
}
press 2
sleep 2
game_ended && game_failed "the game ended when Statistics was minimised"
wait_for 10 statistics_shown || game_failed "Statistics minimised did not come back"
sleep 1
statistics_shown || game_failed "Statistics minimised did not stay"

# Maximise: the game goes on and Statistics is back at its own size.
press 1
sleep 3
game_ended && game_failed "the game ended when Statistics was maximised"
statistics_shown || game_failed "Statistics is gone after its maximise"
take "$shot"
read -r w h x y <<<"$(changed_box "$before" "$shot" "$mask")"
((w <= stats_w + 2)) || game_failed "Statistics stayed maximised: ${w}x${h}+${x}+${y}"

# Enter is OK, and the machine takes keys again: Ctrl+Q ends the game.
xdotool key Return
gone() {
  take "$shot" || return 1
  local w
  read -r w _ <<<"$(changed_box "$before" "$shot" "$mask")"
  ((${w:-0} < 100))
}
wait_for 20 gone || game_failed "Enter did not close Statistics"
sleep 1
for _ in 1 2 3; do
  xdotool key ctrl+q
  wait_for 30 game_ended && break
done
game_ended || game_failed "Ctrl+Q did not end the game"
wait "$SMOKE_GAME" || game_failed "the game ended with status $?"
SMOKE_GAME=""
echo "wayland dialogs smoke test passed"
