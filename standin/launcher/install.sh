#!/usr/bin/env bash
# Builds the stand-in backend launcher into <build dir>/binaries/backend_launcher.exe, where the
# program looks for it. Usage: bash standin/launcher/install.sh [build dir, default build]
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$repo/build}"
mkdir -p "$build/binaries"
out="$build/binaries/backend_launcher.exe"
src="$repo/standin/launcher/backend_launcher.c"
if [ ! -x "$out" ] || [ "$src" -nt "$out" ] || [ "$0" -nt "$out" ]; then
  cc -O2 -Wall -Wextra -o "$out" -DVELLORAN_REPO="\"$repo\"" "$src"
fi
