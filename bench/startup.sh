#!/usr/bin/env bash
# Start-up to the first drawn frame under Xvfb: the game against an empty Qt Quick window,
# alternating runs in one session so both see the same machine. Prints medians and the ratio.
# usage: bench/startup.sh [BUILD_DIR] [RUNS] [hub] [world]
# With "hub" the game opens as a returning player sees it (the seller chosen, on the hub);
# without, a new player's first screen (the seller choice). With "world", on the 3D street.
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
runs="${2:-15}"
screen_args=()
for a in "${@:3}"; do
  case "$a" in
    hub) export LUMBAROKA_OPEN=hub ;;
    world) screen_args=(--screen world) ;;
    *) echo "unknown option: $a" >&2; exit 2 ;;
  esac
done
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build="$1"; runs="$2"; user="$3"; shift 3
  LUMBAROKA_FIRST_FRAME_EXIT=1 LUMBAROKA_USER_DIR="$user" timeout 20 "$build/lumbaroka" "$@" >/dev/null 2>&1 || true  # warm-up; a save exists from here on
  for i in $(seq "$runs"); do
    LUMBAROKA_FIRST_FRAME_EXIT=1 LUMBAROKA_USER_DIR="$user" timeout 20 "$build/lumbaroka" "$@" 2>/dev/null | sed -n "s/first_frame_ms /game /p"
    timeout 20 "$build/bench/lumbaroka_empty_window" 2>/dev/null | sed -n "s/first_frame_ms /empty /p"
  done' _ "$build" "$runs" "$user" "${screen_args[@]}" | python3 -c '
import sys, statistics
v = {"game": [], "empty": []}
for line in sys.stdin:
    k, ms = line.split(); v[k].append(float(ms))
g, e = statistics.median(v["game"]), statistics.median(v["empty"])
n = len(v["game"])
print(f"runs {n}: game median {g:.0f} ms, empty window median {e:.0f} ms, ratio {g/e:.2f}")'
