#!/usr/bin/env bash
# First paint in the real window: exec -> window-ready line and exec -> sign-in page painted,
# median of 7 starts as a new user (fresh data folders, the backend already running), the private
# memory of the program and of its web process with the sign-in page shown, and where the time
# goes. Starts the stand-in services for the run when none answer (and stops them after).
#   scripts/measure-first-paint.sh [bench options: --runs N --program PATH --no-probe --shot FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
bench="build/velloran_bench_first_paint"
[ -x "$bench" ] || { echo "no $bench (cmake --build build first)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] && [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

standins=""
# The stand-ins end with their standard input: our descriptor 4, closed when we exit.
cleanup() { if [ -n "$standins" ]; then exec 4>&-; wait "$standins" 2>/dev/null || true; fi; }
trap cleanup EXIT
if ! (exec 3<>/dev/tcp/127.0.0.1/8081) 2>/dev/null; then
  exec 4> >(exec node --import tsx standin/main.ts --exit-with-stdin >/dev/null 2>&1)
  standins=$!
  for _ in $(seq 100); do
    (exec 3<>/dev/tcp/127.0.0.1/8081) 2>/dev/null && break
    sleep 0.1
  done
fi

"$bench" "$@"
