#!/usr/bin/env bash
# Builds the game and starts it. Without a display it runs the game under Xvfb and says so.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD:-$here/build}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  "$here/scripts/setup.sh" --xvfb "$build"
  echo "No display found: running Velmora under Xvfb (a virtual screen; nothing will be visible)."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$build/bin/velmora" "$@"
fi
"$here/scripts/setup.sh" "$build"
exec "$build/bin/velmora" "$@"
