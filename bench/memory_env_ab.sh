#!/usr/bin/env bash
# Resident memory (VmRSS) of one build under two environments, A and B, taken in turn: on a running
# service day at tier 5 with three woks cooking (LUMBAROKA_OPEN=busy_day), on the classic screen
# and on the 3D street, against the empty Qt Quick Controls window, under Xvfb with Mesa's
# software renderer. Each run starts the empty window, then A and B on both screens, each read
# after SECONDS; prints medians, the excess over the empty window and B - A. For an allocator's
# setting or a switch of the game's own, e.g.
#   bench/memory_env_ab.sh build 20 3 "" "GLIBC_TUNABLES=glibc.malloc.arena_max=2"
# usage: bench/memory_env_ab.sh [BUILD_DIR] [SECONDS] [RUNS] "ENV_A" "ENV_B" (VAR=value ..., space-separated)
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
seconds="${2:-20}"
runs="${3:-3}"
env_a="${4:-}"
env_b="${5:-}"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build="$1"; seconds="$2"; runs="$3"; user="$4"; env_a="$5"; env_b="$6"
  rss_after() {  # rss_after NAME ENV COMMAND...: starts it under ENV, waits, prints "NAME <VmRSS in kB>", stops it
    local name="$1" vars="$2"; shift 2
    # shellcheck disable=SC2086
    env $vars "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$seconds"
    echo "$name $(awk "/^VmRSS:/ { print \$2 }" "/proc/$pid/status")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    rm -rf "$user"/*  # each start from a fresh save
  }
  export LUMBAROKA_USER_DIR="$user" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null LUMBAROKA_SEED="${LUMBAROKA_SEED:-1}" LUMBAROKA_OPEN=busy_day
  for i in $(seq "$runs"); do
    rss_after empty "" "$build/bench/lumbaroka_empty_window" --stay
    for side in A B; do
      if [ "$side" = A ]; then vars="$env_a"; else vars="$env_b"; fi
      rss_after "$side.busy_day" "$vars" "$build/lumbaroka"
      rss_after "$side.world_busy_day" "$vars" "$build/lumbaroka" --screen world
    done
  done' _ "$build" "$seconds" "$runs" "$user" "$env_a" "$env_b" | python3 -c '
import sys, statistics
v = {}
for line in sys.stdin:
    k, kb = line.split(); v.setdefault(k, []).append(int(kb) / 1024)
e = statistics.median(v["empty"])
print("runs %d, VmRSS medians: empty window %.0f MB; A: %s; B: %s" % (len(v["empty"]), e, sys.argv[1] or "(as is)", sys.argv[2] or "(as is)"))
for s in ("busy_day", "world_busy_day"):
    a, b = statistics.median(v["A." + s]), statistics.median(v["B." + s])
    each = lambda side: ", ".join("%.0f" % x for x in v[side + "." + s])
    print("  %-14s A %5.1f MB (empty + %.1f; %s)  B %5.1f MB (empty + %.1f; %s)  B - A %+.1f MB" % (s, a, a - e, each("A"), b, b - e, each("B"), b - a))' "$env_a" "$env_b"
