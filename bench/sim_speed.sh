#!/usr/bin/env bash
# The street screen's headless days against the classic screen's: the simulator's perfect bot
# plays DAYS days on each, alternating runs in one session so both see the same machine. Prints
# the medians of processor time (user + system) and the median of the per-pair ratios.
# With OTHER_SIM (the simulator of another build) its two runs join each round, for a
# before/after comparison on the same machine.
# usage: bench/sim_speed.sh [BUILD_DIR] [DAYS] [RUNS] [OTHER_SIM]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
days="${2:-100}"
runs="${3:-5}"
other="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# processor seconds of one run (a fresh user folder each time, so every run plays the same game)
cpu() {
  local sim="$1" screen="$2" dir
  dir="$(mktemp -d -p "$work")"
  /usr/bin/time -f "%U %S" -o "$work/t" "$sim" --screen "$screen" --bot perfect --days "$days" --seed 1 \
    --user-dir "$dir" >/dev/null 2>&1
  awk '{ print $1 + $2 }' "$work/t"
}

for i in $(seq "$runs"); do
  echo "world $(cpu "$build/lumbaroka-sim" world)"
  echo "classic $(cpu "$build/lumbaroka-sim" classic)"
  if [ -n "$other" ]; then
    echo "other $(cpu "$other" world)"
    echo "other_classic $(cpu "$other" classic)"
  fi
done | python3 -c '
import sys, statistics
v = {}
for line in sys.stdin:
    k, s = line.split(); v.setdefault(k, []).append(float(s))
w, c = v["world"], v["classic"]
med = statistics.median
print(f"runs {len(w)}, {sys.argv[1]} days: street {med(w):.2f} s, classic {med(c):.2f} s, "
      f"street/classic {med([a / b for a, b in zip(w, c)]):.2f} (median of pairs)")
if "other" in v:
    o, oc = v["other"], v["other_classic"]
    print(f"other build: street {med(o):.2f} s, classic {med(oc):.2f} s, "
          f"street/classic {med([a / b for a, b in zip(o, oc)]):.2f}; "
          f"its street / this street {med([a / b for a, b in zip(o, w)]):.2f}")
' "$days"
