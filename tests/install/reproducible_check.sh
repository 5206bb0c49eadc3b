#!/usr/bin/env bash
# The package is reproducible: two clones of the same commit, in folders of different names and
# depths, each build the Debian package with scripts/package.sh as a packager would (no
# SOURCE_DATE_EPOCH set, files checked out at different times), and the two .deb files are the
# same bytes. The package build takes Debian's flags alone (no -O3 of CMake's Release type), and
# lintian finds nothing to warn of.
# It builds the whole program twice, so it runs only when VELMORA_REPRODUCIBLE_TEST=1
# (scripts/test.sh sets it).
set -uo pipefail
source_dir=${1:?source tree}
if [[ ${VELMORA_REPRODUCIBLE_TEST:-0} != 1 ]]; then
  echo "SKIP: set VELMORA_REPRODUCIBLE_TEST=1 to build the package twice (scripts/test.sh does)"
  exit 77
fi
for tool in git cmp dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
commit=$(git -C "$source_dir" rev-parse HEAD) || { echo "SKIP: $source_dir is not a git checkout"; exit 77; }
unset SOURCE_DATE_EPOCH

# Where the time stamp comes from without a caller's SOURCE_DATE_EPOCH: the last commit in a git
# checkout, the changelog's release date in a tarball without git, the caller's when set.
source_date() {  # source_date TREE [VAR=VALUE]: the time the configure takes
  rm -rf "$tmp/probe"
  env "${@:2}" cmake -S "$1" -B "$tmp/probe" -DBUILD_TESTING=OFF 2>&1 |
    sed -n 's/^-- SOURCE_DATE_EPOCH for this build: //p'
}
mkdir -p "$tmp/tarball"
git -C "$source_dir" archive "$commit" | tar -x -C "$tmp/tarball"
released=$(sed -n 's/^ -- .*  //p' "$tmp/tarball/packaging/changelog.in" | head -1)
want=$(date -u -d "$released" +%s)
got=$(source_date "$tmp/tarball")
[[ $got == "$want" ]] || fail "a tarball takes SOURCE_DATE_EPOCH '$got', not the changelog's $want"
got=$(source_date "$tmp/tarball" SOURCE_DATE_EPOCH=1234567890)
[[ $got == 1234567890 ]] || fail "the caller's SOURCE_DATE_EPOCH is not kept: '$got'"

debs=()
for clone in "$tmp/first/velmora" "$tmp/second/a/much/longer/path/velmora-$commit"; do
  git clone -q --no-checkout "$source_dir" "$clone" && git -C "$clone" checkout -q "$commit" ||
    { fail "cannot clone $commit"; exit 1; }
  got=$(source_date "$clone")
  [[ $got == "$(git -C "$clone" log -1 --format=%ct)" ]] ||
    fail "a checkout takes SOURCE_DATE_EPOCH '$got', not its last commit's time"
  # The second checkout's files are a second younger: times must not reach the package.
  sleep 1
  (cd "$clone" && scripts/package.sh) >"$tmp/build.log" 2>&1 ||
    { tail -40 "$tmp/build.log" >&2; fail "scripts/package.sh failed in $clone"; exit 1; }
  grep -q -- " -O3" "$clone/build-package/build.ninja" && fail "the package build passes -O3"
  grep -q -- " -O2" "$clone/build-package/build.ninja" || fail "the package build lacks Debian's -O2"
  debs+=("$(ls "$clone"/build-package/velmora_*.deb)")
done
if ! cmp "${debs[0]}" "${debs[1]}"; then
  fail "the two packages differ"
  for deb in "${debs[@]}"; do
    mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"
  done
  diff -r "${debs[0]}.x" "${debs[1]}.x" | head -20 >&2
fi
# The package as a distribution checks it: no lintian error or warning (the manual the game
# opens as data carries its override).
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "${debs[0]}" >"$tmp/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'root privileges' "$tmp/lintian.log")"
  lintian -I --tag-display-limit 0 "${debs[0]}" 2>/dev/null |
    grep -q package-contains-documentation-outside-usr-share-doc &&
    fail "the manual's lintian override is not applied"
fi
[[ $failures == 0 ]] && echo "package built twice from two clones: $(basename "${debs[0]}") the same bytes"
exit $((failures > 0))
