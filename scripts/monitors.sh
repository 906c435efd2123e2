# A private X display with several monitors side by side, for the tests and figures
# that need more than one; sourced, not run. Xvfb can't do it (its heads all start at
# 0,0), so this is Xorg with the dummy video driver, whose outputs xrandr places.
# start_monitors WxH [WxH...]: starts that Xorg with one output of each size, left to
#   right from 0,0, the first one primary, and exports DISPLAY; xorg_pid is its process
#   id. The outputs are named DUMMY0, DUMMY1, ...
# stop_monitors: stops that Xorg, by process id.
start_monitors() {
  local dir number="" width=0 height=0 size left=0 output=0 mode
  local -a placement=()
  for size in "$@"; do
    width=$((width + ${size%x*}))
    [ "${size#*x}" -gt "$height" ] && height=${size#*x}
  done
  dir=$(mktemp -d) || return 1
  monitors_dir=$dir
  mkdir "$dir/conf.d"
  # Room for all the outputs side by side; the driver's frame buffer must hold it.
  cat >"$dir/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam $((width * height * 4 / 1024 + 1024))
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual $width $height
  EndSubSection
EndSection
CONF
  mkfifo "$dir/display"
  # Xorg, like Xvfb, picks a free display number and says it once it accepts clients.
  Xorg -displayfd 3 -config "$dir/xorg.conf" -configdir "$dir/conf.d" -logfile "$dir/xorg.log" \
    -nolisten tcp -noreset -novtswitch -sharevts 3>"$dir/display" </dev/null >/dev/null 2>&1 &
  xorg_pid=$!
  read -r -t 30 number <"$dir/display" || true
  if [ -z "$number" ]; then
    echo "could not start Xorg with the dummy driver:" >&2
    tail -n 20 "$dir/xorg.log" >&2 2>/dev/null
    stop_monitors
    return 1
  fi
  export DISPLAY=":$number"
  for size in "$@"; do
    mode="pyrolume-$size"
    # A mode of that size at 60 Hz: the dummy driver takes any timing its monitor range allows.
    xrandr --newmode "$mode" $((${size%x*} * ${size#*x} * 60 / 1000000 + 1)) \
      "${size%x*}" $((${size%x*} + 8)) $((${size%x*} + 16)) $((${size%x*} + 24)) \
      "${size#*x}" $((${size#*x} + 1)) $((${size#*x} + 2)) $((${size#*x} + 3)) 2>/dev/null || true
    xrandr --addmode "DUMMY$output" "$mode" || { stop_monitors; return 1; }
    placement+=(--output "DUMMY$output" --mode "$mode" --pos "${left}x0")
    [ "$output" = 0 ] && placement+=(--primary)
    left=$((left + ${size%x*}))
    output=$((output + 1))
  done
  xrandr --fb "${width}x${height}" "${placement[@]}" || { stop_monitors; return 1; }
  # A full query (which probes the outputs) makes clients that only read the current
  # layout, such as Wine, see every monitor; without it Wine sees only the first.
  xrandr >/dev/null
}
stop_monitors() {
  [ -n "${xorg_pid:-}" ] && kill "$xorg_pid" 2>/dev/null && wait "$xorg_pid" 2>/dev/null
  xorg_pid=""
  [ -n "${monitors_dir:-}" ] && rm -rf "$monitors_dir"
  monitors_dir=""
  true
}
