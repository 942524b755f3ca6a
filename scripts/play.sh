#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBAROKA_FONT_DIR="$here/build/fonts" >/dev/null
cmake --build "$here/build" --target lumbaroka -j "$(nproc)"
exec "$here/build/lumbaroka" "$@"
