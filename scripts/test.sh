#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (unit tests, window tests and the
# whole-program smoke tests under Xvfb), then the unit tests again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and last the reproducibility check (the
# package built from two clones must be the same bytes), which builds the program twice more.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD:-$here/build}
"$here/scripts/setup.sh" --tests "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE reproducible

if [[ "${VELMORA_SKIP_SANITIZE:-0}" != 1 ]]; then
  "$here/scripts/setup.sh" --tests --sanitize "$build-sanitize"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$build-sanitize" --output-on-failure -j "$(nproc)" -LE smoke
fi

if [[ "${VELMORA_SKIP_REPRODUCIBLE:-0}" != 1 ]]; then
  VELMORA_REPRODUCIBLE_TEST=1 ctest --test-dir "$build" --output-on-failure -L reproducible
fi
