#!/usr/bin/env bash
# Where the game's resident memory goes, against the empty Qt Quick Controls window: both are
# started under Xvfb with Mesa's software renderer, left SECONDS, and their /proc/PID/smaps read.
# Prints, per mapped file (anonymous memory under [anon] and [heap]), what the game keeps resident
# beyond the empty window (file pages and private anonymous pages each on their own; a library's .bss shows as
# the [anon] mapping that follows it, so it is named "<library> .bss"), the libraries only the game
# maps, and with gdb at hand each malloc arena's size (the render thread's is the largest: Mesa's
# textures, shader programs and drawing lists). The screen is LUMBAROKA_OPEN's (busy_day unless set);
# extra arguments go to the game (e.g. --screen world).
# usage: bench/memory_breakdown.sh [BUILD_DIR] [SECONDS] [-- GAME_ARGS...]
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
seconds="${2:-20}"
shift $(( $# > 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/user"
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build="$1"; seconds="$2"; scratch="$3"; shift 3
  keep() {  # keep NAME COMMAND...: starts it, waits, copies its smaps (and arenas), stops it
    local name="$1"; shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$seconds"
    cp "/proc/$pid/smaps" "$scratch/$name.smaps"
    if command -v gdb >/dev/null; then
      gdb -p "$pid" -batch -ex "call (int)malloc_info(0, (FILE*)fopen(\"$scratch/$name.arenas\", \"w\"))" \
        -ex "call (int)fflush(0)" >/dev/null 2>&1 || true
    fi
    kill "$pid"; wait "$pid" 2>/dev/null || true
  }
  export LUMBAROKA_USER_DIR="$scratch/user" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
  keep empty "$build/bench/lumbaroka_empty_window" --stay
  LUMBAROKA_OPEN="${LUMBAROKA_OPEN:-busy_day}" keep game "$build/lumbaroka" "$@"
' _ "$build" "$seconds" "$scratch" "$@"
python3 - "$scratch" <<'EOF'
import os, re, sys
import xml.etree.ElementTree as ET
scratch = sys.argv[1]

def resident(path):
    """{name: [file kB, anon kB]}: each mapping's resident pages by the file it maps."""
    out, name, last_file, rss = {}, None, None, 0
    for line in open(path):
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            fields = line.split()
            target = fields[5] if len(fields) > 5 else ""
            if target.startswith("/"):
                name = last_file = os.path.basename(target)
            elif target == "" and last_file:
                name, last_file = last_file + " .bss", None  # the zeroed data right after a library
            else:
                name, last_file = (target or "[anon]"), None
        elif line.startswith("Rss:"):
            rss = int(line.split()[1])
        elif line.startswith("Anonymous:"):
            anon = int(line.split()[1])
            p = out.setdefault(name, [0, 0])
            p[0] += rss - anon
            p[1] += anon
    return out

game, empty = resident(f"{scratch}/game.smaps"), resident(f"{scratch}/empty.smaps")
total = lambda d, i: sum(v[i] for v in d.values()) / 1024
print("resident MB           file   anon   total")
for who, d in (("empty window", empty), ("game", game)):
    print("  %-16s %6.1f %6.1f %7.1f" % (who, total(d, 0), total(d, 1), total(d, 0) + total(d, 1)))
rows = []
for name in set(game) | set(empty):
    g, e = game.get(name, [0, 0]), empty.get(name, [0, 0])
    rows.append((sum(g) - sum(e), name, g, e))
rows.sort(reverse=True)
print("\nthe game beyond the empty window, by mapping (kB; at least 256 either way)")
print("  %7s  %-46s %8s %8s" % ("excess", "mapping", "file", "anon"))
for diff, name, g, e in rows:
    if abs(diff) >= 256:
        print("  %+7d  %-46s %+8d %+8d%s" % (diff, name, g[0] - e[0], g[1] - e[1], "   (only the game maps it)" if name not in empty else ""))
only = [(sum(v), k) for k, v in game.items() if k not in empty and ".so" in k]
print("\nlibraries only the game maps: %.1f MB resident" % (sum(s for s, _ in only) / 1024))
for s, k in sorted(only, reverse=True)[:12]:
    print("  %6d kB  %s" % (s, k))
for who in ("empty", "game"):
    path = f"{scratch}/{who}.arenas"
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        continue
    heaps = [(int(h.find("system[@type='current']").get("size")), h.get("nr"))
             for h in ET.parse(path).getroot().findall("heap")]
    big = [f"#{nr} {size / 1048576:.1f}" for size, nr in sorted(heaps, reverse=True) if size > 1 << 20]
    print(f"\nmalloc arenas of the {who} (MB, over 1 MB): " + ", ".join(big) + f"; {len(heaps)} arenas")
EOF
