#!/usr/bin/env bash
# Frame costs of the 3D street at 1280 x 720 under Xvfb: a rainy evening at a tier-5 stall in the
# alley with seven customers, drawn merged with and without shadows, drawn naively (every solid
# its own model, with and without shadows), and a View3D holding one turning cube (the
# renderer's floor). The five take turns for ROUNDS rounds of FRAMES frames each, so every one
# sees the same machine; prints, per scene, the median over the rounds of: wall time per frame
# (and its p95), the render thread's processor time per frame (and its p95), the main thread's
# and the whole process's processor time per frame; then the ratios naive / merged and merged without shadows / cube. Last, the
# start-up of the game on the street screen to its first frame against the empty Qt Quick window
# of bench/startup.sh, alternating runs.
# usage: bench/world_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS] [STARTUP_RUNS]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
frames="${2:-300}"
rounds="${3:-3}"
runs="${4:-9}"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
exe="$build/bench/lumbaroka_world_frames"
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  exe="$1"; frames="$2"; user="$3"; runs="$4"; rounds="$5"
  run() { local name="$1"; shift; LUMBAROKA_USER_DIR="$user" ALSOFT_DRIVERS=null timeout 900 "$@" --frames "$frames" 2>/dev/null | sed "s/^/$name /"; }
  for r in $(seq "$rounds"); do
    run merged "$exe"
    run merged_noshadow "$exe" --no-shadows
    LUMBAROKA_NAIVE_3D=1 run naive "$exe"
    LUMBAROKA_NAIVE_3D=1 run naive_noshadow "$exe" --no-shadows
    run cube "$exe" --cube
  done
  build="$(dirname "$(dirname "$exe")")"
  LUMBAROKA_FIRST_FRAME_EXIT=1 LUMBAROKA_USER_DIR="$user" ALSOFT_DRIVERS=null timeout 30 "$build/lumbaroka" --screen world >/dev/null 2>&1 || true
  for i in $(seq "$runs"); do
    LUMBAROKA_FIRST_FRAME_EXIT=1 LUMBAROKA_USER_DIR="$user" ALSOFT_DRIVERS=null timeout 30 "$build/lumbaroka" --screen world 2>/dev/null | sed -n "s/first_frame_ms /startup world /p"
    timeout 30 "$build/bench/lumbaroka_empty_window" 2>/dev/null | sed -n "s/first_frame_ms /startup empty /p"
  done
' _ "$exe" "$frames" "$user" "$runs" "$rounds" | python3 -c '
import sys, statistics
runs, start = {}, {"world": [], "empty": []}
for line in sys.stdin:
    f = line.split()
    if f[0] == "startup": start[f[1]].append(float(f[2]))
    elif len(f) > 2 and f[1] == "frames":
        runs.setdefault(f[0], []).append({f[i]: float(f[i + 1]) for i in range(1, len(f) - 1, 2)})
def med(k, key): return statistics.median(r[key] for r in runs[k])
names = ("merged", "merged_noshadow", "naive", "naive_noshadow", "cube")
for k in names:
    if k in runs:
        print("%-16s models %5.0f  wall %7.2f ms (p95 %7.2f)  render thread %6.2f ms (p95 %6.2f)  main thread %6.2f ms  process cpu %7.2f ms  (%d rounds)" % (
            k, med(k, "models"), med(k, "wall_median"), med(k, "wall_p95"), med(k, "render_median"), med(k, "render_p95"),
            med(k, "main_median"), med(k, "cpu_median"), len(runs[k])))
def ratio(a, b, what):
    if a in runs and b in runs:
        print("%s / %s: wall %.2fx, render thread %.2fx, process cpu %.2fx  (%s)" % (a, b,
              med(a, "wall_median") / med(b, "wall_median"), med(a, "render_median") / med(b, "render_median"),
              med(a, "cpu_median") / med(b, "cpu_median"), what))
ratio("naive", "merged", "goal >= 4x")
ratio("naive_noshadow", "merged_noshadow", "goal >= 4x")
ratio("merged_noshadow", "cube", "goal <= 3x")
if start["world"] and start["empty"]:
    w, e, n = statistics.median(start["world"]), statistics.median(start["empty"]), len(start["world"])
    print(f"start-up to the first frame, {n} runs: street screen median {w:.0f} ms, empty window median {e:.0f} ms, ratio {w / e:.2f}")'
