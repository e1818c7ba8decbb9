#!/usr/bin/env bash
# What the art costs the start of the game, in a real window under Xvfb: milliseconds from the
# process's start to the first drawn frame of the startup screen (its background, the loading
# text), with the shipped art and with a copy of the assets in which every picture is one
# flat rectangle of the same size. Prints each run and the medians; the budget for the
# difference is 20 ms. Uses the frame trace (--trace-frames: MS STATE LINENUM LETTERS), a new
# data folder each run (so the consent popup's first run), and SDL's software renderer, as in
# bench/warp_window.sh.
# Usage: bench/startup_window.sh [build/chapters] [runs] [cpus]
#   cpus: the cores the game may use (taskset -c), e.g. "2,3" for a two-core machine; the
#   X server stays unpinned.
set -euo pipefail
bin=${1:-build/chapters}
runs=${2:-11}
pin=()
[ -n "${3:-}" ] && pin=(taskset -c "$3")
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mktemp -d)
game=""
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
. "$(dirname "$0")/xvfb.sh"
start_xvfb

# The plain copy: every .svg keeps its width, height and view box and draws one rectangle.
python3 - "$here/assets" "$dir/plain" <<'EOF'
import os, re, shutil, sys
src, out = sys.argv[1], sys.argv[2]
shutil.copytree(src, out)
for root, _, files in os.walk(out):
    for f in files:
        if not f.endswith('.svg'):
            continue
        p = os.path.join(root, f)
        head = re.search(r'<svg\b[^>]*>', open(p, encoding='utf-8').read()).group(0)
        attrs = dict(re.findall(r'\b(width|height|viewBox)="([^"]*)"', head))
        box = attrs.get('viewBox', '0 0 %s %s' % (attrs.get('width', 100), attrs.get('height', 100)))
        x, y, w, h = box.split()
        size = ''.join(' %s="%s"' % (k, attrs[k]) for k in ('width', 'height') if k in attrs)
        with open(p, 'w', encoding='utf-8') as o:
            o.write('<svg xmlns="http://www.w3.org/2000/svg"%s viewBox="%s">'
                    '<rect x="%s" y="%s" width="%s" height="%s" fill="#c8a0b4"/></svg>\n'
                    % (size, box, x, y, w, h))
EOF

first_frame() { awk '$2 == "LoadingPanel" { print $1; exit }' "$1"; }
start() {  # assets folder -> ms to the first frame
  rm -rf "$dir/data" "$dir/trace"
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 DISPLAY=$display SDL_AUDIODRIVER=dummy \
    SDL_VIDEODRIVER=x11 "${pin[@]}" "$bin" --data-dir "$dir/data" --assets "$1" --trace-frames "$dir/trace" \
    2>"$dir/log" &
  game=$!
  for _ in $(seq 250); do [ -n "$(first_frame "$dir/trace" 2>/dev/null)" ] && break; sleep 0.02; done
  kill -TERM $game; wait $game || true
  game=""
  first_frame "$dir/trace"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$dir/art"
: >"$dir/plain.ms"
start "$here/assets" >/dev/null  # warm the file cache for both
start "$dir/plain" >/dev/null
for run in $(seq "$runs"); do  # alternated, so a change in the machine's load hits both
  a=$(start "$here/assets")
  p=$(start "$dir/plain")
  echo "$a" >>"$dir/art"
  echo "$p" >>"$dir/plain.ms"
  printf 'run %d: first frame %s ms with the art, %s ms with plain pictures\n' "$run" "$a" "$p"
done
a=$(median <"$dir/art")
p=$(median <"$dir/plain.ms")
# Each run's art start against the plain start just after it: steadier than the medians' gap
# when the machine's load drifts.
d=$(paste "$dir/art" "$dir/plain.ms" | awk '{ print $1 - $2 }' | median)
awk -v a="$a" -v p="$p" -v d="$d" 'BEGIN { printf "median: %.1f ms with the art, %.1f ms plain; the art adds %.1f ms (median of the runs'"'"' differences; budget 20 ms)\n", a, p, d }'
