#!/usr/bin/env bash
# velmora-sim draws nothing: it loads Qt Core and none of the libraries of a display (Qt Gui or
# Widgets, EGL, OpenGL, X11, xcb, Wayland, fontconfig, freetype).
set -euo pipefail
sim=$1
libraries=$(ldd "$sim")
if drawn=$(grep -E 'libQt6(Gui|Widgets|Svg)|libEGL|libGL|libX11|libxcb|libwayland|libfontconfig|libfreetype' <<<"$libraries"); then
  echo "velmora-sim loads libraries of a display:" >&2
  echo "$drawn" >&2
  exit 1
fi
grep -q 'libQt6Core' <<<"$libraries" || { echo "velmora-sim does not load Qt Core" >&2; exit 1; }
