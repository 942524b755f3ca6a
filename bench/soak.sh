#!/usr/bin/env bash
# Long play: the simulator's bot plays many days with several seeds, each run checking the game's
# rules every day (money balanced, one day and at most one level per day, ...). Prints per seed the
# level reached, the longest stretch of days without a level gained, and the run's exit status.
# usage: bench/soak.sh [BUILD_DIR] [DAYS] [SEEDS] [BOT]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
days="${2:-1000}"
seeds="${3:-10}"
bot="${4:-perfect}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for seed in $(seq "$seeds"); do
  (
    status=0
    "$build/lumbaroka-sim" --bot "$bot" --days "$days" --seed "$seed" --user-dir "$work/user$seed" \
      >"$work/$seed.out" 2>"$work/$seed.err" || status=$?
    echo "$status" >"$work/$seed.rc"
  ) &
  # at most four at a time
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do sleep 0.2; done
done
wait
python3 - "$work" "$seeds" "$days" <<'PY'
import json, sys
work, seeds, days = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
worst = 0
bad = 0
for seed in range(1, seeds + 1):
    rc = int(open(f"{work}/{seed}.rc").read())
    lines = [json.loads(l) for l in open(f"{work}/{seed}.out") if l.startswith("{")]
    level, since, longest = 1, 0, 0
    for d in lines:
        if d["level"] > level:
            level, since = d["level"], d["day"]
        longest = max(longest, d["day"] - since)
    worst = max(worst, longest)
    err = open(f"{work}/{seed}.err").read().strip().splitlines()
    bad += rc != 0 or len(lines) != days
    print(f"seed {seed:2d}: {len(lines)} days, level {level}, longest stretch without a level {longest} days, exit {rc}"
          + (f"  ({err[-1]})" if rc and err else ""))
print(f"worst stretch {worst} days; {bad} run(s) failed")
sys.exit(1 if bad else 0)
PY
