#!/usr/bin/env bash
# Frame times of the 3D street at 1280 x 720 under Xvfb, in one session so every run sees the
# same machine: the merged street with and without shadows, the naive street (every shape its
# own model) and a View3D holding one cube (the renderer's floor). Prints medians and p95 over
# the frames of each run, and the ratios naive / merged and merged without shadows / cube.
# usage: bench/world_frames.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
frames="${2:-300}"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
exe="$build/bench/lumbaroka_world_frames"
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  exe="$1"; frames="$2"; user="$3"
  run() { local name="$1"; shift; LUMBAROKA_USER_DIR="$user" ALSOFT_DRIVERS=null timeout 600 "$@" --frames "$frames" 2>/dev/null | sed "s/^/$name /"; }
  run merged "$exe"
  run merged_noshadow "$exe" --no-shadows
  LUMBAROKA_NAIVE_3D=1 run naive "$exe"
  run cube "$exe" --cube
' _ "$exe" "$frames" "$user" | python3 -c '
import sys
med, p95, first = {}, {}, {}
for line in sys.stdin:
    f = line.split()
    if f[1] == "frames": med[f[0]], p95[f[0]] = float(f[4]), float(f[6])
    elif f[1] == "first_frame_ms": first[f[0]] = float(f[2])
for k in ("merged", "merged_noshadow", "naive", "cube"):
    if k in med: print(f"{k:16s} median {med[k]:7.2f} ms  p95 {p95[k]:7.2f} ms  first frame {first.get(k, 0):.0f} ms")
if "naive" in med and "merged" in med:
    r = med["naive"] / med["merged"]; print(f"naive / merged (median): {r:.2f}x")
if "cube" in med and "merged_noshadow" in med:
    r = med["merged_noshadow"] / med["cube"]; print(f"merged without shadows / one turning cube (median): {r:.2f}x")'
