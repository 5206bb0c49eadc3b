#!/usr/bin/env bash
# Builds the game and starts it. Without a display it says at once that the game will run under
# Xvfb, where nothing can be seen, and how to stop it; then builds and runs it there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD:-$here/build}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: Velmora will run under Xvfb, a virtual screen, so nothing will be visible."
  echo "The first build takes a few minutes. Once the game runs, press Ctrl+C to stop it (the game"
  echo "is saved as it ends)."
  "$here/scripts/setup.sh" --xvfb "$build"
  echo "Velmora is running under Xvfb (nothing visible); press Ctrl+C to stop it."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$build/bin/velmora" "$@"
fi
"$here/scripts/setup.sh" "$build"
exec "$build/bin/velmora" "$@"
