#!/usr/bin/env bash
# A screenshot of the Game History window, under Xvfb: a seeded simulated run writes the last
# ten spin sequences as the history file of a fresh game folder, the game starts on it, H opens
# the window and Previous goes back to the third newest sequence, which played seven Bar Rolls.
# Usage: scripts/history-screenshot.sh [BUILD_DIR] [OUT.png]   (needs xvfb, xdotool, imagemagick)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=$(realpath -m "${2:-history-window.png}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
"$build/bin/velmora-sim" --spins 200 --seed 3 --threads 1 --history "$home/VELMOHIS.json" >/dev/null
VELMORA_HOME="$home" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1/bin/velmora" & game=$!
  for _ in $(seq 50); do
    xdotool search --name "Velmora Video Slots" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 1
  xdotool search --name "Velmora Video Slots" windowfocus --sync key h
  sleep 1
  xdotool key alt+p; sleep 0.5; xdotool key alt+p; sleep 1
  import -window root "$2"
  kill "$game"; wait "$game" || true' _ "$build" "$out"
echo "$out"
