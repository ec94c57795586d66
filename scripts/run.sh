#!/usr/bin/env bash
# Builds the program and starts it, with the stand-in services in place of the real backend.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
cmake --build build -j "$(nproc)"
node --import tsx standin/main.ts &
standin=$!
trap 'kill $standin 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec_cmd=(xvfb-run -a build/velloran)
else
  exec_cmd=(build/velloran)
fi
"${exec_cmd[@]}"
