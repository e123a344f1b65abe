#!/usr/bin/env bash
# window_shows.sh PROGRAM CAPTION [WM_CLASS]
#
# Run inside an X server (xvfb-run). Starts PROGRAM on the xcb platform, waits up to 10 s for a
# visible window whose title is exactly CAPTION, checks that its WM_CLASS class is WM_CLASS if
# given (the desktop entry's StartupWMClass, by which panels tie the window to the menu entry),
# then that the program is still running 3 s later. Needs xdotool and xprop.
set -uo pipefail
program=$1
caption=$2
wm_class=${3:-}

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

window=$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)
if [ -z "$window" ]; then
    echo "no visible window titled '$caption' appeared within 10 s"
    exit 1
fi
echo "window $window: $(xdotool getwindowname "$window")"
xdotool getwindowgeometry "$window"
if [ -n "$wm_class" ]; then
    classes=$(xprop -id "$window" WM_CLASS)
    echo "$classes"
    if ! grep -q ", \"${wm_class}\"\$" <<<"$classes"; then
        echo "the window's class is not '$wm_class'"
        exit 1
    fi
fi
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    echo "$program ended within 3 s of showing its window"
    exit 1
fi
