#!/bin/bash
# Runs the accessibility tests (the executable $1, with any further arguments) as a screen
# reader's desktop has them: a session bus of their own, the accessibility bus started on it, and
# a real X window under Xvfb, so that Qt's accessibility is active.
set -euo pipefail

exe=${1:?test executable}
shift
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [[ -x $candidate ]]; then launcher=$candidate; break; fi
done
[[ -n $launcher ]] || { echo "FAIL: at-spi-bus-launcher not found (package at-spi2-core)" >&2; exit 1; }

if [[ -z ${ACCESS_IN_SESSION:-} ]]; then
  ACCESS_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$exe" "$@"
fi

source "$(dirname "$0")/../smoke/lib.sh"
"$launcher" >/dev/null 2>&1 &
launcher_pid=$!
smoke_start_x
trap 'kill "$launcher_pid" 2>/dev/null || true; smoke_cleanup' EXIT
# The accessibility bus is there once its name has an owner on the session bus.
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
    break
  fi
  sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$exe" "$@"
