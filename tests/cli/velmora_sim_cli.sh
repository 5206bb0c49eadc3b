#!/usr/bin/env bash
# velmora-sim's command line: its help names every exit status, a bad option exits 2, money is
# written as the game writes it, and without --threads it plays one machine per CPU it may
# use (taskset narrows that to the CPUs given).
set -uo pipefail
exe=${1:?path of velmora-sim}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

help=$("$exe" --help) || fail "--help exit status $?"
for status in "Exit status: 0 done" "1 the simulation failed" "2 bad options"; do
  grep -qF -- "$status" <<<"$help" || fail "--help does not name '$status'"
done
"$exe" --no-such-option >/dev/null 2>&1
[[ $? == 2 ]] || fail "an unknown option does not exit 2"

report=$("$exe" --spins 2000 --seed 11 --threads 2) || fail "a seeded run failed"
for line in "Total wagered" "Total paid" "  line pays" "Pool left in hand"; do
  amount=$(grep -F -- "$line" <<<"$report" | awk '{print $(NF - ($0 ~ /%$/ ? 1 : 0))}')
  [[ $amount =~ ^\$[0-9]{1,3}(,[0-9]{3})*\.[0-9]{2}$ ]] || fail "$line reads '$amount'"
done
grep -qF '$4,000.00' <<<"$report" || fail "2000 spins of 8 coins at \$0.25 did not wager \$4,000.00"

history=$(mktemp -d)
"$exe" --spins 40 --seed 3 --threads 1 --history "$history/VELMOHIS.json" >/dev/null \
  || fail "--history exit status $?"
grep -qF '"format": "velmora-history"' "$history/VELMOHIS.json" || fail "--history wrote no history"
[[ $(grep -c '"paid": {' "$history/VELMOHIS.json") == 10 ]] || fail "--history kept not ten records"
"$exe" --spins 10 --history "$history/no/such/folder/h.json" >/dev/null 2>&1
[[ $? == 1 ]] || fail "an unwritable --history file does not exit 1"
"$exe" --exact --history "$history/h.json" >/dev/null 2>&1
[[ $? == 2 ]] || fail "--exact with --history does not exit 2"
rm -rf "$history"

exact=$("$exe" --exact --coins 8) || fail "--exact exit status $?"
for line in "Pay-back" "  bell pool" "Hit frequency" "Cherry Rolls per 1000 paid spins" "  All Fruit"; do
  grep -qF -- "$line" <<<"$exact" || fail "--exact does not show '$line'"
done
json=$("$exe" --exact --coins 64 --json) || fail "--exact --json exit status $?"
[[ $json == '{"coins":64,'*'"payback_percent":'* ]] || fail "--exact --json reads '${json:0:80}'"
"$exe" --exact --seed 1 >/dev/null 2>&1
[[ $? == 2 ]] || fail "--exact with --seed does not exit 2"
"$exe" --exact --coins 65 >/dev/null 2>&1
[[ $? == 2 ]] || fail "--exact with 65 coins does not exit 2"

if command -v taskset >/dev/null; then
  one=$(taskset -c 0 "$exe" --spins 100 --seed 1 | head -1)
  [[ $one == *", 1 thread, seed 1" ]] || fail "on one CPU: '$one'"
  cpus=$(nproc)  # nproc also follows the affinity mask
  all=$("$exe" --spins 100000 --seed 1 | head -1)
  want=$((cpus > 1024 ? 1024 : cpus))
  [[ $all == *", $want thread"* ]] || fail "on $cpus CPUs: '$all'"
fi
[[ $failures == 0 ]] && echo "velmora-sim command line: all cases pass"
exit $((failures > 0))
