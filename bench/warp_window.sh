#!/usr/bin/env bash
# The start of a warped-to chapter in a real window under Xvfb: milliseconds from the process's
# start to the first letter of the line drawn (target: at most 200 ms), the peak resident memory
# (target: at most 100 MB), and whether the frame that takes a tap draws the next line's first
# letter (target: the same frame). Uses the frame trace (--trace-frames: MS STATE LINENUM
# LETTERS) on the fixture chapters.
#
# Xvfb has no GPU: SDL's accelerated renderer is then Mesa's llvmpipe (LLVM and its threads,
# some 85 MB resident), which no phone runs. By default this script uses SDL's software
# renderer without framebuffer acceleration, as a machine without a GPU should; pass "gl" as
# the third argument to measure the llvmpipe path too.
# Usage: bench/warp_window.sh [build/chapters] [runs] [gl]
set -euo pipefail
bin=${1:-build/chapters}
runs=${2:-5}
renderer="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
[ "${3:-}" = gl ] && renderer=""
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mktemp -d)
game=""
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
. "$(dirname "$0")/xvfb.sh"
start_xvfb
first_letter() { awk '$2 == "GameplayScreen" && $4 > 0 { print $1; exit }' "$1"; }
for run in $(seq "$runs"); do
  rm -rf "$dir/data" "$dir/trace"
  env $renderer DISPLAY=$display SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$bin" --data-dir "$dir/data" \
    --assets "$here/tests/fixtures/story" --warp 1:0 --trace-frames "$dir/trace" 2>"$dir/log" &
  game=$!
  for _ in $(seq 200); do [ -n "$(first_letter "$dir/trace" 2>/dev/null)" ] && break; sleep 0.02; done
  sleep 2  # the line typed out; the window still
  ms=$(first_letter "$dir/trace")
  hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$game/status")
  # A tap on the stage: the first frame that shows the next line already has its first letter.
  id=$(DISPLAY=$display xdotool search --name "Fifteen Chapters" | head -1)
  read -r w h < <(DISPLAY=$display xdotool getwindowgeometry "$id" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')
  DISPLAY=$display xdotool mousemove --window "$id" $((w / 2)) $((h / 6)) click 1
  sleep 1
  tap=$(awk 'BEGIN { n = -1 } $2 == "GameplayScreen" && $3 == 2 && n < 0 { n = $4 } END { print n }' "$dir/trace")
  kill -TERM $game; wait $game || true
  game=""
  printf 'run %d: first letter %s ms after the process started, peak resident memory %.1f MB, first frame after the tap shows %s letter(s)\n' \
    "$run" "$ms" "$(awk -v k="$hwm" 'BEGIN { print k / 1024 }')" "$tap"
done
