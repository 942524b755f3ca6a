#!/usr/bin/env bash
# Resident memory (VmRSS) of the game on the hub and on a running service day at tier 5 with three
# woks cooking (LUMBAROKA_OPEN=busy_day), on the classic screen and on the 3D street (--screen
# world), against an empty Qt Quick Controls window kept open,
# under Xvfb with Mesa's software renderer. The five are started in turn, RUNS times, each read
# after SECONDS of running (the memory is flat by then); prints medians and the game's excess.
# usage: bench/memory.sh [BUILD_DIR] [SECONDS] [RUNS]
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
seconds="${2:-30}"
runs="${3:-3}"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build="$1"; seconds="$2"; runs="$3"; user="$4"
  rss_after() {  # rss_after NAME COMMAND...: starts it, waits, prints "NAME <VmRSS in kB>", stops it
    local name="$1"; shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$seconds"
    echo "$name $(awk "/^VmRSS:/ { print \$2 }" "/proc/$pid/status")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
  }
  # one seed for every run: the same day, with the same customers and events, each time
  export LUMBAROKA_USER_DIR="$user" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null LUMBAROKA_SEED="${LUMBAROKA_SEED:-1}"
  for i in $(seq "$runs"); do
    rss_after empty "$build/bench/lumbaroka_empty_window" --stay
    LUMBAROKA_OPEN=hub rss_after hub "$build/lumbaroka"
    LUMBAROKA_OPEN=busy_day rss_after busy_day "$build/lumbaroka"
    LUMBAROKA_OPEN=hub rss_after world_hub "$build/lumbaroka" --screen world
    LUMBAROKA_OPEN=busy_day rss_after world_busy_day "$build/lumbaroka" --screen world
    rm -rf "$user"/*  # each run starts from a fresh save
  done' _ "$build" "$seconds" "$runs" "$user" | python3 -c '
import sys, statistics
v = {}
for line in sys.stdin:
    k, kb = line.split(); v.setdefault(k, []).append(int(kb) / 1024)
e = statistics.median(v["empty"])
print("runs %d, VmRSS medians: empty window %.0f MB" % (len(v["empty"]), e))
for k in ("hub", "busy_day", "world_hub", "world_busy_day"):
    m = statistics.median(v[k])
    each = ", ".join("%.0f" % x for x in v[k])
    print("  %-14s %5.0f MB  (empty + %.0f MB; runs: %s)" % (k, m, m - e, each))'
