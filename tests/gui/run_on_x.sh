#!/usr/bin/env bash
# Runs a command on its own X server (Xvfb) with a window manager (openbox), as on a desktop:
# frames, placement, activation and the title bar's close button come from a real window manager.
#
#   run_on_x.sh COMMAND [ARG...]
#
# Exit status: the command's; 77 (skipped) only when Xvfb is missing or cannot start here.
# A missing window manager is a failure: scripts/setup.sh installs openbox.
set -u

command -v Xvfb >/dev/null || { echo "run_on_x: Xvfb is not installed: skipped"; exit 77; }
command -v openbox >/dev/null || { echo "run_on_x: openbox is not installed (scripts/setup.sh)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quotamira-x.XXXXXX") || exit 1
xvfb=""
wm=""
finish() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

# wait_for PID TRIES CHECK...: until CHECK holds, the process has ended, or TRIES times 50 ms.
wait_for() {
    local pid=$1 tries=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" && return
        kill -0 "$pid" 2>/dev/null || return
        sleep 0.05
    done
}

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset -dpi 96 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for "$xvfb" 200 test -s "$work/display"
if [ ! -s "$work/display" ]; then
    echo "run_on_x: Xvfb could not start: skipped"
    tail -3 "$work/xvfb.log"
    exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# The window manager's own files stay in the scratch folder. It takes windows over as soon as it
# claims the screen, but frames and maps them only once it has started: the command waits for that.
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    openbox --sm-disable --startup "touch $work/wm-started" >"$work/wm.log" 2>&1 &
wm=$!
wait_for "$wm" 600 test -e "$work/wm-started"
if [ ! -e "$work/wm-started" ]; then
    echo "run_on_x: openbox did not start"
    tail -3 "$work/wm.log"
    exit 1
fi

"$@"
