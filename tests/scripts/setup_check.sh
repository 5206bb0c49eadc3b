#!/usr/bin/env bash
# scripts/setup.sh on machines where it cannot install: not root and no sudo, or no apt-get. It
# must stop at once with exit 1, name the missing packages and the command that installs them,
# and run nothing else. With sudo it installs through sudo; with nothing missing it needs
# neither. id, sudo, apt-get, dpkg-query and cmake are shadowed by fakes on a PATH of their own.
set -uo pipefail
setup=${1:?path of scripts/setup.sh}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A PATH holding only the tools setup.sh needs, real ones linked, the rest written per case.
make_bin() {
  local bin="$tmp/bin-$1"
  mkdir -p "$bin"
  for tool in dirname grep nproc cat; do ln -sf "$(command -v "$tool")" "$bin/$tool"; done
  echo "$bin"
}
fake() {  # fake BIN NAME BODY
  printf '#!%s\n%s\n' "$(command -v bash)" "$3" >"$1/$2"
  chmod +x "$1/$2"
}
run_setup() {  # run_setup BIN: runs setup.sh with that PATH; status in $status, output in files
  env -i HOME="$tmp" PATH="$1" CALLS="$tmp/calls" "$(command -v bash)" "$setup" --tests "$tmp/build" \
    >"$tmp/out" 2>"$tmp/err"
  status=$?
}
calls() { cat "$tmp/calls" 2>/dev/null; }

# Case table: name | id -u | sudo: no, yes (this user may use it), password (it would ask, and
# there is no terminal) | apt-get present | packages installed
cases=(
  "user without sudo|1000|no|yes|no"
  "root without apt-get|0|no|no|no"
  "user with sudo, no apt-get|1000|yes|no|no"
  "user with sudo|1000|yes|yes|no"
  "user whose sudo asks a password|1000|password|yes|no"
  "user, nothing missing|1000|no|yes|yes"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name uid has_sudo has_apt installed <<<"$c"
  bin=$(make_bin "${name// /_}")
  rm -f "$tmp/calls"
  fake "$bin" id "[[ \$1 == -u ]] && echo $uid"
  if [[ $installed == yes ]]; then
    fake "$bin" dpkg-query "echo 'install ok installed'"
  else
    fake "$bin" dpkg-query "exit 1"
  fi
  # sudo -n true asks whether it may run without a password; the password case says no, as
  # sudo does, with its own line on standard error.
  [[ $has_sudo == yes ]] &&
    fake "$bin" sudo '[[ $1 == -n ]] && exit 0; echo "sudo $*" >>"$CALLS"; "$@"'
  [[ $has_sudo == password ]] &&
    fake "$bin" sudo '[[ $1 == -n ]] && { echo "sudo: a password is required" >&2; exit 1; }
echo "sudo $*" >>"$CALLS"; exit 1'
  [[ $has_apt == yes ]] && fake "$bin" apt-get 'echo "apt-get $*" >>"$CALLS"'
  fake "$bin" cmake 'echo "cmake $*" >>"$CALLS"'
  run_setup "$bin"

  if [[ $installed == yes ]]; then
    [[ $status == 0 ]] || fail "$name: exit $status: $(cat "$tmp/err")"
    calls | grep -q "^cmake -S" || fail "$name: did not configure"
    ! calls | grep -q "apt-get" || fail "$name: ran apt-get with nothing missing"
  elif [[ $has_apt == yes && $has_sudo == yes ]]; then
    [[ $status == 0 ]] || fail "$name: exit $status: $(cat "$tmp/err")"
    calls | grep -q "^sudo apt-get install -y -q --no-install-recommends cmake .*desktop-file-utils appstream" ||
      fail "$name: no install through sudo: $(calls)"
  else
    [[ $status == 1 ]] || fail "$name: exit $status, not 1"
    [[ ! -s $tmp/calls ]] || fail "$name: ran something: $(calls)"
    grep -q "^setup.sh: missing packages: cmake ninja-build g++ .*desktop-file-utils appstream" "$tmp/err" ||
      fail "$name: the missing packages are not named: $(cat "$tmp/err")"
    if [[ $has_apt == yes ]]; then
      if [[ $has_sudo == password ]]; then
        grep -q "sudo needs a password (no terminal to ask on)" "$tmp/err" || fail "$name: no reason given"
        ! grep -q "a password is required" "$tmp/err" || fail "$name: sudo's own error shown"
      else
        grep -q "not running as root, and sudo is not installed" "$tmp/err" || fail "$name: no reason given"
      fi
      grep -q "^  apt-get update && apt-get install --no-install-recommends cmake ninja-build" "$tmp/err" ||
        fail "$name: the install command is not shown"
    else
      grep -q "this system has no apt-get" "$tmp/err" || fail "$name: no reason given"
      grep -qF "cmake -S . -B build && cmake --build build" "$tmp/err" || fail "$name: no other route shown"
    fi
    ! grep -q "command not found" "$tmp/err" || fail "$name: $(cat "$tmp/err")"
  fi
done
[[ $failures == 0 ]] && echo "setup.sh: all cases pass"
exit $((failures > 0))
