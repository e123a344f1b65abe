#!/usr/bin/env bash
# with_window_manager.sh COMMAND [ARG...]
#
# Run inside an X server (xvfb-run) and a D-Bus session: starts openbox, a window manager that
# frames, places and focuses windows as a desktop's does, waits until it manages the screen, then
# runs COMMAND and gives its exit status. Needs openbox and xprop (x11-utils).
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: with_window_manager.sh COMMAND [ARG...]" >&2; exit 2; }
for tool in openbox xprop; do
    command -v "$tool" >/dev/null || { echo "with_window_manager: $tool is not installed" >&2; exit 1; }
done

log=$(mktemp /tmp/pvcalc-openbox.XXXXXX)
openbox --sm-disable >"$log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "with_window_manager: openbox did not start: $(cat "$log")" >&2
    exit 1
fi
"$@"
