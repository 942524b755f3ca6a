#!/usr/bin/env bash
# CPU use of the game on screens where nothing moves: the hub, and a service day that is paused.
# Under Xvfb with Mesa's software renderer (llvmpipe), the game is started on the screen (LUMBAROKA_OPEN), left
# to settle, and its process's CPU time is read over the measured stretch. Prints % of one core.
# usage: bench/idle.sh [BUILD_DIR] [SECONDS] [world]
# With "world" the same two screens are measured on the 3D street.
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
seconds="${2:-10}"
screen_args=()
[ "${3:-}" = "world" ] && screen_args=(--screen world)
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build="$1"; seconds="$2"; user="$3"; shift 3
  ticks="$(getconf CLK_TCK)"
  cpu_ticks() { awk "{ print \$14 + \$15 }" "/proc/$1/stat"; }  # user + system time of the process
  for screen in hub paused_day; do
    LUMBAROKA_OPEN="$screen" LUMBAROKA_USER_DIR="$user" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null \
      "$build/lumbaroka" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 8  # start-up and the first frames (the street builds its scene first)
    a="$(cpu_ticks "$pid")"
    sleep "$seconds"
    b="$(cpu_ticks "$pid")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v s="$screen" -v d="$((b - a))" -v t="$ticks" -v n="$seconds" \
      "BEGIN { printf \"%-10s %5.1f %% of one core over %d s\n\", s, 100 * d / t / n, n }"
  done' _ "$build" "$seconds" "$user" "${screen_args[@]}"
