#!/usr/bin/env bash
# Every shipped catalogue is complete: lrelease finds no unfinished and no untranslated message.
# Usage: complete.sh LRELEASE CATALOGUE.ts...
set -uo pipefail
lrelease=${1:?lrelease}
shift
status=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for ts in "$@"; do
  report=$("$lrelease" "$ts" -qm "$tmp/out.qm" 2>&1)
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "FAIL: $ts is not complete:" >&2
    echo "$report" >&2
    status=1
  fi
done
exit $status
