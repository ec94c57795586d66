#!/usr/bin/env bash
# Measures process start -> window-ready line of the program, with the backend launcher already
# running (a stand-in process named backend_launcher), as on every start but the first.
#   scripts/measure-startup.sh [path/to/velloran] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/velloran}")"
runs="${2:-7}"
[ -x "$exe" ] || { echo "no program at $exe (build it first)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] && [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$exe" "$runs"
fi

work="$(mktemp -d)"
launcher_pid=""
cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$exe" "$work/velloran"
mkdir -p "$work/binaries" "$work/home"
printf '#!/bin/sh\nexit 0\n' >"$work/binaries/backend_launcher.exe"
chmod +x "$work/binaries/backend_launcher.exe"
# The running backend: any process whose name holds "backend_launcher".
cp "$(command -v sleep)" "$work/backend_launcher"
"$work/backend_launcher" 600 &
launcher_pid=$!

export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"

ready_ms=()
fe_ms=()
for ((i = 1; i <= runs; i++)); do
  start=$EPOCHREALTIME
  fe="" ready=""
  coproc APP { exec "$work/velloran" 2>/dev/null; }
  app_pid=$APP_PID
  while IFS= read -r -t 20 line <&"${APP[0]}"; do
    now=$EPOCHREALTIME
    case "$line" in
      *"Starting FE"*) fe=$now ;;
      *"ready, window created"*) ready=$now; break ;;
    esac
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  [ -n "$ready" ] || { echo "run $i: no window-ready line within 20 s" >&2; exit 1; }
  r=$(awk -v a="$start" -v b="$ready" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
  f=$(awk -v a="$start" -v b="$fe" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
  ready_ms+=("$r")
  fe_ms+=("$f")
  echo "run $i: Starting FE after ${f} ms, window ready after ${r} ms"
done

summary() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "min %d ms, median %d ms, max %d ms", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
echo "Starting FE (0.8 s settle included): $(summary "${fe_ms[@]}")"
echo "window ready:                        $(summary "${ready_ms[@]}")"
