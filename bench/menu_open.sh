#!/usr/bin/env bash
# Tap to first frame of the history screen (three charts of 1,000 days) and of the ranking, each
# opened from the hub and closed again many times in one run under Xvfb, alternating. Prints the
# medians in milliseconds.
# usage: bench/menu_open.sh [BUILD_DIR] [TAPS] [DAYS]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
taps="${2:-25}"
days="${3:-1000}"
ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1920x1080x24' \
  "$build/bench/lumbaroka_menu_open" --taps "$taps" --days "$days" 2>/dev/null
