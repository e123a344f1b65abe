#!/usr/bin/env bash
# window_shows.sh PROGRAM CAPTION
#
# Run inside an X server (xvfb-run). Starts PROGRAM on the xcb platform, waits up to 10 s for a
# visible window whose title is exactly CAPTION, then checks that the program is still running
# 3 s later. Needs xdotool.
set -uo pipefail
program=$1
caption=$2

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
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    echo "$program ended within 3 s of showing its window"
    exit 1
fi
