#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format writes it (one style file at the root). Skipped,
# with a message, where clang-format is missing.
set -euo pipefail
root=${1:?source root}
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed: format check skipped"
  exit 77
fi
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | grep -v '^./build')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Run: clang-format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi
echo "${#files[@]} files formatted"
