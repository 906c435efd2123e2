# Private X displays and Wine server for the tests; sourced, not run.
# start_xvfb [WxH]: starts an Xvfb of its own, with a screen of WxH (default 1024x768),
# and exports DISPLAY; xvfb_pid is its process id.
# stop_xvfb: stops that Xvfb, by process id.
# start_private_display [WxH]: start_xvfb, then a persistent Wine server of our prefix,
#   booted. With PYROLUME_MONITORS set (such as "1920x1080 1280x1024") the display is
#   instead one with those monitors side by side (start_monitors of monitors.sh).
# stop_private_display: stops that Wine server and that display.
# claim_test_display start stop: for a test runner that drives a display with pointer
# and keys. It takes the display PYROLUME_TEST_DISPLAY names (scripts/test names its
# private one; name your own to watch), never a DISPLAY it merely inherited, which may
# be the desktop you are working on: without PYROLUME_TEST_DISPLAY it runs start (such
# as start_xvfb) and has stop run on exit.
. "$(dirname "${BASH_SOURCE[0]}")/monitors.sh"
start_xvfb() {
  # Xvfb picks a free display number itself and writes it to the pipe once it accepts
  # clients: no race with another server starting on this machine, and no polling.
  # Without -noreset a server resets whenever its last client leaves, and refuses the
  # clients that connect meanwhile: between two tests, the next one's first client.
  local dir number=""
  dir=$(mktemp -d) || return 1
  mkfifo "$dir/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$dir/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  # An Xvfb that fails ends and closes the pipe, which ends the read.
  read -r -t 30 number <"$dir/display" || true
  rm -rf "$dir"
  if [ -z "$number" ]; then
    echo "could not start Xvfb" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$number"
}
stop_xvfb() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  true
}
start_private_display() {
  if [ -n "${PYROLUME_MONITORS:-}" ]; then
    # shellcheck disable=SC2086  # one size a word
    start_monitors $PYROLUME_MONITORS || return 1
  else
    start_xvfb "$@" || return 1
  fi
  # A persistent Wine server, booted before any test starts Wine: otherwise Wine's
  # services inherit the test runner's pipes and the runner never finishes.
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
claim_test_display() {
  if [ -n "${PYROLUME_TEST_DISPLAY:-}" ]; then
    export DISPLAY=$PYROLUME_TEST_DISPLAY
    return 0
  fi
  trap "$2" EXIT
  "$1"
}
stop_private_display() {
  wineserver -k 2>/dev/null || true
  stop_xvfb
  stop_monitors
}
