#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit, UI and end-to-end tests in a normal build and
# again under AddressSanitizer + UndefinedBehaviorSanitizer, the data checker, and each fuzzer
# for a while. UI tests get a real X display from xvfb-run.
#   FUZZ_SECONDS=60   how long each fuzzer runs (0 skips fuzzing)
#   QUICK=1           only the normal build's tests
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bash scripts/setup.sh

jobs="$(nproc)"
fuzz_seconds="${FUZZ_SECONDS:-60}"
fonts="$here/build/fonts"
status=0

configure_and_build() {  # dir, extra cmake args...
  local dir="$1"; shift
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBAROKA_FONT_DIR="$fonts" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_ctest() {  # dir, label
  echo "== tests: $2"
  # A real X display for the UI tests; the unit tests use the offscreen platform themselves.
  if ! xvfb-run -a -s '-screen 0 1920x1080x24' \
      env ALSOFT_DRIVERS=null ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 900; then
    status=1
  fi
}

configure_and_build "$here/build"
run_ctest "$here/build" "normal build"

if [ "${QUICK:-0}" != "1" ]; then
  configure_and_build "$here/build-asan" -DLUMBAROKA_SANITIZE=ON
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest "$here/build-asan" "AddressSanitizer + UndefinedBehaviorSanitizer"

  if [ "$fuzz_seconds" -gt 0 ]; then
    cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBAROKA_FONT_DIR="$fonts" \
      -DLUMBAROKA_FUZZ=ON -DLUMBAROKA_APP=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$here/build-fuzz" -j "$jobs" --target fuzz_save fuzz_catalog
    for fuzzer in "$here"/build-fuzz/tests/fuzz/fuzz_*; do
      [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue  # not the build folders beside them
      name="$(basename "$fuzzer")"
      corpus="$here/build-fuzz/corpus/$name"
      mkdir -p "$corpus"
      cp -n "$here"/tests/fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
      echo "== fuzzing: $name for ${fuzz_seconds}s"
      if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$fuzzer" -max_total_time="$fuzz_seconds" -max_len=65536 \
          -print_final_stats=1 -artifact_prefix="$here/build-fuzz/" "$corpus" >"$here/build-fuzz/$name.log" 2>&1; then
        echo "fuzzer $name found a crash:"; tail -40 "$here/build-fuzz/$name.log"; status=1
      else
        grep -E 'stat::number_of_executed_units|Done' "$here/build-fuzz/$name.log" | tail -2
      fi
    done
  fi
fi

if [ "$status" -eq 0 ]; then echo "ALL TESTS PASSED"; else echo "SOME TESTS FAILED"; fi
exit "$status"
