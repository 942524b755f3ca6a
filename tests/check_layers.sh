#!/usr/bin/env bash
# The floors of the code, and which way the includes may point:
#   core  <-  services  <-  game  <-  app
# A file may include its own floor and the floors below it, never one above.
# Usage: check_layers.sh SRC_DIR   (prints each include that points up; exits 1 if any)
set -uo pipefail
src="${1:?usage: check_layers.sh SRC_DIR}"
floors=(core services game app)
bad=0
for i in "${!floors[@]}"; do
  floor="${floors[$i]}"
  [ -d "$src/$floor" ] || continue
  above=("${floors[@]:$((i + 1))}")
  [ ${#above[@]} -gt 0 ] || continue
  pattern="$(IFS='|'; echo "${above[*]}")"
  # An include of "above/…" or of a relative "../above/…" (from any depth) breaks the floor.
  while IFS= read -r hit; do
    echo "include points up from $floor: $hit"
    bad=1
  done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\.\./)*($pattern)/" "$src/$floor" \
             --include='*.h' --include='*.cpp' --include='*.hpp' 2>/dev/null)
done
if [ "$bad" -eq 0 ]; then echo "every include points down"; fi
exit "$bad"
