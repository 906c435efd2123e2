# Private X display and Wine server for the tests; sourced, not run.
# start_private_display: starts Xvfb on a free display number and exports DISPLAY.
# stop_private_display: stops Wine's server of our prefix and that Xvfb, by process id.
start_private_display() {
  local n=${1:-90}
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  local tries=0
  until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "could not start Xvfb on $DISPLAY" >&2; return 1
    fi
    sleep 0.1
  done
  # A persistent Wine server, booted before any test starts Wine: otherwise Wine's
  # services inherit the test runner's pipes and the runner never finishes.
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
stop_private_display() {
  wineserver -k 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  true
}
