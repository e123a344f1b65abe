#!/usr/bin/env bash
# run_with_empty_home.sh PROGRAM [SECONDS]
#
# Starts PROGRAM on the offscreen platform with a fresh, empty HOME and lets it run for SECONDS
# (3 unless given). Fails if it ends on its own before that, or if anything appears in HOME: the
# program keeps no files or settings. The XDG_*_HOME variables are dropped so that every per-user
# path Qt or fontconfig could choose lies inside that HOME. The program gets a session bus of its
# own, as on a desktop: without one, libdbus autolaunches a bus (where dbus-x11 is installed), and
# that bus, not the program, would write into HOME.
set -uo pipefail
program=$1
seconds=${2:-3}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/runtime"

env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen dbus-run-session -- \
    sh -c 'exec timeout "$1" "$2" >"$3" 2>&1' sh "$seconds" "$program" "$scratch/output" \
    2>"$scratch/bus-output"
status=$?
if [ -s "$scratch/output" ]; then
    echo "$program printed:"
    cat "$scratch/output"
fi

failed=0
if [ "$status" -ne 124 ]; then
    echo "$program ended with status $status within $seconds s; it should still have been running"
    cat "$scratch/bus-output"
    failed=1
fi
left=$(cd "$scratch/home" && find . -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "$program left these in its empty HOME:"
    sed 's/^/  /' <<<"$left"
    failed=1
fi
exit "$failed"
