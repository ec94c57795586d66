#!/usr/bin/env bash
# Builds the program and starts it. The stand-in backend launcher sits where the program looks for
# the backend's (build/binaries/backend_launcher.exe); the program starts it, and it starts the
# stand-in services. Like the real backend it keeps running after the window closes, and the next
# start finds it; stop it with: kill "$(pgrep -f build/binaries/backend_launcher.exe)".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
cmake --build build -j "$(nproc)"
bash standin/launcher/install.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/velloran
fi
exec build/velloran
