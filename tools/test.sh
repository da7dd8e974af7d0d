#!/usr/bin/env bash
# Everything CI checks, in the order that fails fastest.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

echo "== format"
git ls-files -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
  | xargs -r clang-format-19 --dry-run -Werror

echo "== floors"
python3 tools/check_floors.py

echo "== release build (warnings are errors)"
[ -f build/release/build.ninja ] || cmake --preset release -DCV_WERROR=ON >/dev/null
cmake -S . -B build/release -DCV_WERROR=ON >/dev/null
cmake --build --preset release -j "$JOBS"

echo "== debug build with sanitizers"
[ -f build/debug/build.ninja ] || cmake --preset debug -DCV_WERROR=ON >/dev/null
cmake -S . -B build/debug -DCV_WERROR=ON >/dev/null
cmake --build --preset debug -j "$JOBS"

echo "== tests under the sanitizers (unit and short play scripts)"
ctest --test-dir build/debug -L 'unit|short' -j "$JOBS" --output-on-failure --timeout 600

echo "== tests in release (everything, long replays included)"
ctest --test-dir build/release -j "$JOBS" --output-on-failure --timeout 1200

echo "== soak, short: random taps and kills, in release and under the sanitizers"
tools/soak/run.sh --short
