#!/usr/bin/env bash
# velmora-sim's command line: its help names every exit status, a bad option exits 2, money is
# written as the game writes it, and without --threads it plays one machine per CPU it may
# use (taskset narrows that to the CPUs given).
set -uo pipefail
exe=${1:?path of velmora-sim}
failures=0
# The checks read the English texts, whatever the desktop's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# shellcheck source=cases.sh
source "$(dirname "$0")/cases.sh"

help=$("$exe" --help) || fail "--help exit status $?"
for status in "Exit status: 0 done" "1 the simulation failed" "2 bad options"; do
  grep -qF -- "$status" <<<"$help" || fail "--help does not name '$status'"
done
for option in "-h, --help" "-v, --version" "--spins <N>" "--coin-value <V>" "--history <FILE>"; do
  grep -qF -- "$option" <<<"$help" || fail "--help does not list '$option'"
done

# The same help, version and error line as the game's own command line: one line on standard
# error naming the program and pointing at --help, and exit status 2.
# arguments | expected status | text expected on stdout | text expected on stderr
cases=(
  "-h|0|Usage: |"
  "-v|0|velmora-sim |"
  "--version|0|velmora-sim |"
  "--no-such-option|2||velmora-sim: Unknown option 'no-such-option'. Try 'velmora-sim --help'."
  "-x|2||velmora-sim: Unknown option 'x'."
  "stray|2||velmora-sim: Unexpected argument 'stray'."
  "--spins|2||velmora-sim: Missing value after '--spins'."
  "--json=1|2||velmora-sim: Unexpected value after '--json'."
  "--spins 0|2||velmora-sim: --spins must be a whole number from 1 to 1000000000000."
  "--spins=1e3|2||--spins must be"
  "--coins 65|2||--coins must be a whole number from 1 to 64."
  "--threads 1025|2||--threads must be"
  "--seed -1|2||--seed must be"
  "--seed 18446744073709551616|2||--seed must be"
  "--coin-value 0.3|2||--coin-value must be one of 1, 0.5, 0.25, 0.1, 0.05."
  "--coin-value 0.251|2||--coin-value must be"
  "--exact --seed 1|2||--exact plays no spins"
)
run_cases velmora-sim timeout 20 "$exe"
# The cents of a coin value may be written out: 0.250 is a quarter.
"$exe" --spins 10 --coin-value 0.250 --threads 1 >/dev/null || fail "--coin-value 0.250 refused"

report=$("$exe" --spins 2000 --seed 11 --threads 2) || fail "a seeded run failed"
for line in "Total wagered" "Total paid" "  line pays" "Pool left in hand"; do
  amount=$(grep -F -- "$line" <<<"$report" | awk '{print $(NF - ($0 ~ /%$/ ? 1 : 0))}')
  [[ $amount =~ ^\$[0-9]{1,3}(,[0-9]{3})*\.[0-9]{2}$ ]] || fail "$line reads '$amount'"
done
grep -qF '$4,000.00' <<<"$report" || fail "2000 spins of 8 coins at \$0.25 did not wager \$4,000.00"

# A seeded run on one machine gives the same figures every time: its JSON, field by field
# (spins per second aside).
json=$("$exe" --spins 2000 --seed 11 --threads 1 --json) || fail "--json exit status $?"
want='{"bar_roll_spins":91,"cherry_roll_spins":60,"hit_frequency":0.599,"paid":{"all_fruit":720,"bar_rolls":284.75,"bell_pool":433.5,"cherry_rolls":665.25,"lines":2797.25,"sevens":70,"total":4970.75},"paid_spins":2000,"payback_percent":124.2687,"payback_percent_with_pool":124.4375,"pool_left":6.75,"pools_won":8,"wagered":4000}'
[[ $(sed -E 's/"spins_per_second":[0-9]+,//' <<<"$json") == "$want" ]] || fail "--json reads '$json'"

history=$(mktemp -d)
"$exe" --spins 40 --seed 3 --threads 1 --history "$history/VELMOHIS.json" >/dev/null \
  || fail "--history exit status $?"
grep -qF '"format": "velmora-history"' "$history/VELMOHIS.json" || fail "--history wrote no history"
[[ $(grep -c '"paid": {' "$history/VELMOHIS.json") == 10 ]] || fail "--history kept not ten records"
"$exe" --spins 10 --history "$history/no/such/folder/h.json" >/dev/null 2>&1
[[ $? == 1 ]] || fail "an unwritable --history file does not exit 1"
"$exe" --exact --history "$history/h.json" >/dev/null 2>&1
[[ $? == 2 ]] || fail "--exact with --history does not exit 2"
chart="$history/chart.svg"
"$exe" --spins 300 --coins 64 --coin-value 1 --seed 1 --threads 1 --chart "$chart" >/dev/null \
  || fail "--chart exit status $?"
grep -qF '<svg xmlns="http://www.w3.org/2000/svg"' "$chart" || fail "--chart wrote no SVG"
grep -qF '>Borrow<' "$chart" || fail "--chart has no Borrow legend"
"$exe" --spins 10 --chart "$history/chart.png" >/dev/null 2>&1
[[ $? == 2 ]] || fail "--chart FILE.png does not exit 2"
rm -rf "$history"

exact=$("$exe" --exact --coins 8) || fail "--exact exit status $?"
for line in "Pay-back" "  bell pool" "Hit frequency" "Cherry Rolls per 1000 paid spins" "  All Fruit"; do
  grep -qF -- "$line" <<<"$exact" || fail "--exact does not show '$line'"
done
json=$("$exe" --exact --coins 64 --json) || fail "--exact --json exit status $?"
[[ $json == '{'*'"coins":64,'*'"payback_percent":'* ]] || fail "--exact --json reads '${json:0:80}'"

if command -v taskset >/dev/null; then
  one=$(taskset -c 0 "$exe" --spins 100 --seed 1 | head -1)
  [[ $one == *", 1 thread, seed 1" ]] || fail "on one CPU: '$one'"
  cpus=$(nproc)  # nproc also follows the affinity mask
  all=$("$exe" --spins 100000 --seed 1 | head -1)
  want=$((cpus > 1024 ? 1024 : cpus))
  [[ $all == *", $want thread"* ]] || fail "on $cpus CPUs: '$all'"
fi
# The help and the errors in the desktop's language, English where it has no catalogue; the
# report itself stays in English.
grep -qF "Zeigt diese Hilfe und beendet sich." <<<"$(LANG=de_DE.UTF-8 "$exe" --help)" ||
  fail "LANG=de_DE: --help is not in German"
grep -qF -- "--coins doit être un nombre entier de 1 à 64." <<<"$(LANG=fr_FR.UTF-8 "$exe" --coins 99 2>&1)" ||
  fail "LANG=fr_FR: the error is not in French"
grep -qF "Shows this help and exits." <<<"$(LANG=xx_XX.UTF-8 "$exe" --help)" ||
  fail "LANG=xx_XX: --help is not in English"
[[ $(LANG=it_IT.UTF-8 "$exe" --spins 1000 --seed 1 | head -1) == "$(LANG=C.UTF-8 "$exe" --spins 1000 --seed 1 | head -1)" ]] ||
  fail "LANG=it_IT: the report's first line differs from English"
[[ $failures == 0 ]] && echo "velmora-sim command line: all cases pass"
exit $((failures > 0))
