# A private X display with several monitors, for the tests and figures that need more
# than one; sourced, not run. Xvfb can't do it (its heads all start at 0,0), so this is
# Xorg with the dummy video driver, whose outputs xrandr places.
# start_monitors MONITOR...: starts that Xorg with one output for each MONITOR, the
#   first one primary, and exports DISPLAY; xorg_pid is its process id. A MONITOR is
#   WxH, placed to the right of the one before it (the first at 0,0), or WxH+X+Y, placed
#   there: "1920x1080+2560+0 2560x1440+0+0" has the primary on the right, so that to
#   Windows the other one lies at negative coordinates. The outputs are named DUMMY0,
#   DUMMY1, ...; the screen has room for one more monitor as wide as the widest to the
#   right of them all (add_monitor).
# add_monitor WxH+X+Y: turns on the next output with a monitor of that size and place,
#   on the display DISPLAY names, as plugging one in does.
# remove_monitor: turns off the last output in use, as unplugging its monitor does, and
#   shrinks the screen to the others.
# stop_monitors: stops that Xorg, by process id.
start_monitors() {
  local dir number="" right=0 bottom=0 widest=0 monitor size x y left=0 output=0
  local -a placement=() sizes=() places=()
  for monitor in "$@"; do
    size=${monitor%%+*}
    if [ "$size" != "$monitor" ]; then
      x=${monitor#*+}; y=${x#*+}; x=${x%%+*}
    else
      x=$left; y=0
    fi
    sizes+=("$size"); places+=("${x}x$y")
    left=$((x + ${size%x*}))
    [ "$left" -gt "$right" ] && right=$left
    [ $((y + ${size#*x})) -gt "$bottom" ] && bottom=$((y + ${size#*x}))
    [ "${size%x*}" -gt "$widest" ] && widest=${size%x*}
  done
  dir=$(mktemp -d) || return 1
  monitors_dir=$dir
  mkdir "$dir/conf.d"
  # The driver's frame buffer must hold the layout, and the one more monitor. It doesn't
  # grow the screen to exactly its Virtual size in every case (4480x1440 stays at its
  # first mode, 1920x1440), but it does to any smaller one: hence the extra pixel.
  local virtual_w=$((right + widest + 1)) virtual_h=$((bottom + 1))
  cat >"$dir/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam $((virtual_w * virtual_h * 4 / 1024 + 1024))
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
    Virtual $virtual_w $virtual_h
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
  for size in "${sizes[@]}"; do
    monitor_mode "$size" "DUMMY$output" || { stop_monitors; return 1; }
    placement+=(--output "DUMMY$output" --mode "pyrolume-$size" --pos "${places[$output]}")
    [ "$output" = 0 ] && placement+=(--primary)
    output=$((output + 1))
  done
  xrandr --fb "${right}x${bottom}" "${placement[@]}" || { stop_monitors; return 1; }
  # A full query (which probes the outputs) makes clients that only read the current
  # layout, such as Wine, see every monitor; without it Wine sees only the first.
  xrandr >/dev/null
}
# monitor_mode WxH OUTPUT: a mode of that size at 60 Hz, made once, that OUTPUT may take.
# The dummy driver takes any timing its monitor range allows.
monitor_mode() {
  local w=${1%x*} h=${1#*x}
  xrandr --newmode "pyrolume-$1" $((w * h * 60 / 1000000 + 1)) \
    "$w" $((w + 8)) $((w + 16)) $((w + 24)) "$h" $((h + 1)) $((h + 2)) $((h + 3)) 2>/dev/null || true
  xrandr --addmode "$2" "pyrolume-$1"
}
add_monitor() {
  local size=${1%%+*} x y output right bottom
  x=${1#*+}; y=${x#*+}; x=${x%%+*}
  # Outputs in use show their geometry.
  output=$(xrandr | grep -c '^DUMMY[0-9]* connected [a-z ]*[0-9]*x[0-9]*+')
  right=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  bottom=${right#* }; right=${right% *}
  [ $((x + ${size%x*})) -gt "$right" ] && right=$((x + ${size%x*}))
  [ $((y + ${size#*x})) -gt "$bottom" ] && bottom=$((y + ${size#*x}))
  monitor_mode "$size" "DUMMY$output" || return 1
  xrandr --fb "${right}x${bottom}" --output "DUMMY$output" --mode "pyrolume-$size" --pos "${x}x$y" || return 1
  xrandr >/dev/null
}
remove_monitor() {
  local last right=0 bottom=0 geometry w h x y
  last=$(($(xrandr | grep -c '^DUMMY[0-9]* connected [a-z ]*[0-9]*x[0-9]*+') - 1))
  for geometry in $(xrandr | grep -v "^DUMMY$last " |
    sed -n 's/^DUMMY[0-9]* connected [a-z ]*\([0-9]*x[0-9]*+[0-9]*+[0-9]*\).*/\1/p'); do
    w=${geometry%%x*}; h=${geometry#*x}; h=${h%%+*}; x=${geometry#*+}; y=${x#*+}; x=${x%+*}
    [ $((x + w)) -gt "$right" ] && right=$((x + w))
    [ $((y + h)) -gt "$bottom" ] && bottom=$((y + h))
  done
  xrandr --output "DUMMY$last" --off --fb "${right}x${bottom}" || return 1
  xrandr >/dev/null
}
stop_monitors() {
  [ -n "${xorg_pid:-}" ] && kill "$xorg_pid" 2>/dev/null && wait "$xorg_pid" 2>/dev/null
  xorg_pid=""
  [ -n "${monitors_dir:-}" ] && rm -rf "$monitors_dir"
  monitors_dir=""
  true
}
