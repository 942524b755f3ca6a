#!/usr/bin/env bash
# Start-up to the first frame under Xvfb: a QGuiApplication against a QApplication (which Qt Charts'
# QML chart view needs), an empty window, a Qt Charts chart of 1,000 points and the same line on a
# Canvas, alternating runs in one session. Prints the median of each. Needs qml6-module-qtcharts
# for the chart (without it that row is missing).
# usage: bench/app_kind.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}/app_kind"
runs="${2:-15}"
cmake -S "$here/app_kind" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  exe="$1"; runs="$2"
  "$exe" widgets chart >/dev/null 2>&1 || true  # warm-up
  for i in $(seq "$runs"); do
    for k in "gui empty" "widgets empty" "widgets chart" "gui canvas"; do
      echo "$k $("$exe" $k 2>/dev/null | sed -n "s/first_frame_ms //p")"
    done
  done' _ "$build/lumbaroka_app_kind" "$runs" | python3 -c '
import sys, statistics, collections
v = collections.defaultdict(list)
for line in sys.stdin:
    p = line.split()
    if len(p) == 3: v[p[0] + " " + p[1]].append(float(p[2]))
for k, ms in v.items(): print(f"{k}: median {statistics.median(ms):.0f} ms over {len(ms)} runs")'
