#!/usr/bin/env bash
# The render thread's time per frame on a busy service day (LUMBAROKA_OPEN=busy_day: tier 5, three
# woks cooking), from Qt's own scene-graph timing (QSG_RENDER_TIMING=1: sync, render and swap of
# each frame), under Xvfb with Mesa's software renderer. Given a second build (another commit's),
# the two run in turn, RUNS times each, and the ratio of their medians is printed. The first
# SKIP frames of each run (start-up, first uploads) are left out. Both builds get the same number
# of rasterising threads (LP_NUM_THREADS, 4 unless set), so a busy machine's core count does not
# favour one. A build from before LUMBAROKA_OPEN existed opens on another screen: the script says so.
# usage: bench/render_frame.sh [BUILD_DIR] [OTHER_BUILD_DIR] [SECONDS] [RUNS]
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
other="${2:+$(cd "$2" && pwd)}"
seconds="${3:-10}"
runs="${4:-3}"
for b in "$build" ${other:+"$other"}; do
  grep -q busy_day "$b/lumbaroka" ||
    echo "render_frame: $b/lumbaroka does not know LUMBAROKA_OPEN=busy_day; it opens on another screen" >&2
done
export LP_NUM_THREADS="${LP_NUM_THREADS:-4}"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build="$1"; other="$2"; seconds="$3"; runs="$4"; user="$5"
  export LUMBAROKA_USER_DIR="$user" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null LUMBAROKA_OPEN=busy_day QSG_RENDER_TIMING=1
  # one seed for every run: the same day, with the same weather and events, for both builds
  export LUMBAROKA_SEED="${LUMBAROKA_SEED:-1}"
  frames() {  # frames NAME BUILD: one run; prints "NAME total sync render swap" per frame
    local log; log="$(mktemp)"
    "$2/lumbaroka" >/dev/null 2>"$log" &
    local pid=$!
    sleep "$seconds"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    sed -n "s/.*frame rendered in \([0-9]*\)ms, sync=\([0-9]*\), render=\([0-9]*\), swap=\([0-9]*\).*/$1 \1 \2 \3 \4/p" "$log" | tail -n +31
    rm -f "$log"; rm -rf "$user"/*
  }
  for i in $(seq "$runs"); do
    frames this "$build"
    [ -n "$other" ] && frames other "$other"
  done' _ "$build" "$other" "$seconds" "$runs" "$user" | python3 -c '
import sys, statistics
v = {}
for line in sys.stdin:
    k, *ms = line.split(); v.setdefault(k, []).append([float(x) for x in ms])
med = {}
for k, rows in v.items():
    med[k] = [statistics.median(r[i] for r in rows) for i in range(4)]
    print("%-5s %5d frames, render thread per frame median %.0f ms (sync %.0f, render %.0f, swap %.0f)" % ((k, len(rows)) + tuple(med[k])))
if "other" in med and med["other"][0] > 0:
    print("ratio this/other %.2f" % (med["this"][0] / med["other"][0]))'
