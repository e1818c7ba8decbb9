# Sourced by the window benchmarks. start_xvfb: an X server of their own (never resetting, so
# the game cannot meet it mid-reset), taking connections before it returns; sets $display and
# $xvfb (the server's process, for the caller's exit trap).
start_xvfb() {
  display=":$((300 + $$ % 600))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
  done
}
