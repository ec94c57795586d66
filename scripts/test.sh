#!/usr/bin/env bash
# Runs every test: C++ (native and Windows under Wine) and the interface (unit and end to end).
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

JOBS="$(nproc)"
failed=()
step() {
  local name="$1"; shift
  echo "=== $name"
  if ! "$@"; then failed+=("$name"); echo "=== FAILED: $name"; fi
}

step "cmake configure" cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -Wno-dev
step "cmake build" cmake --build build -j "$JOBS"
# The build above wrote the interface into out/; its route manifest is what the budgets read
# (under the lock the interface build and the packing step take on out/).
step "bundle budgets" flock node_modules/.velloran-out.lock node --import tsx scripts/check-bundle-budget.ts out
step "c++ tests" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j "$JOBS"
step "windows build" cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -Wno-dev
step "windows build" cmake --build build-win -j "$JOBS"
step "windows tests (wine)" ctest --test-dir build-win --output-on-failure
step "typecheck" npm run -s typecheck
step "lint" npm run -s lint
step "unit tests" npm run -s test:unit
step "end-to-end tests" xvfb-run -a -s "-screen 0 1280x1024x24" npm run -s test:e2e

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "ALL TESTS PASSED"
