#!/usr/bin/env bash
# Idle cost of the game in a real window under Xvfb: frames drawn and CPU time used over 10 s
# while nothing changes on the screen (target: no frame, under 1% of one core).
# Usage: bench/idle_window.sh [build/chapters]
set -euo pipefail
bin=${1:-build/chapters}
dir=$(mktemp -d)
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
. "$(dirname "$0")/xvfb.sh"
start_xvfb
# A chapter's first line once it is typed (the startup screen is no still screen: its loading
# dots step every 0.5 s while it waits for consent).
here=$(cd "$(dirname "$0")/.." && pwd)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --data-dir "$dir/data" \
  --assets "$here/tests/fixtures/story" --warp 1:0 --trace 2>"$dir/log" &
game=$!
sleep 4  # start-up: scenes load, the line is typed
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$game/stat"; }
frames() { grep -c "drawn" "$dir/log" || true; }
c0=$(cpu); f0=$(frames)
sleep 10
c1=$(cpu); f1=$(frames)
kill -TERM $game; wait $game || true
awk -v c="$((c1 - c0))" -v t="$ticks" -v f="$((f1 - f0))" \
  'BEGIN { printf "idle over 10 s: %d frames drawn, %.2f%% of one core\n", f, 100 * c / t / 10 }'
