#!/usr/bin/env bash
# with_orca.sh COMMAND [ARG...]
#
# Runs COMMAND on a private desktop that a blind user would have: an X server (Xvfb), one D-Bus
# session, a window manager that focuses new windows (openbox) and the Orca screen reader, whose
# speech goes through speech-dispatcher into a file instead of a sound card, one utterance a
# line. COMMAND finds the file in $ORCA_SPEECH and the display in $DISPLAY; its exit status is
# this script's. Everything runs in a process namespace of its own, because Orca will not start
# while it believes another Orca runs; leaving the namespace ends every process started in it.
#
# Needs: unshare (util-linux), Xvfb, dbus-run-session, openbox, xprop, speech-dispatcher with its
# sd_generic module, orca, xdotool, xclip and Debian's python3 with pyatspi. A missing one is an error.
# PVCALC_ORCA_DEBUG=1 keeps Orca's debug log and prints where the run's files stay.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "with_orca: $*" >&2
    exit 1
}

case "${PVCALC_ORCA_STAGE:-outside}" in
outside)
    [ $# -gt 0 ] || fail "usage: with_orca.sh COMMAND [ARG...]"
    for tool in unshare Xvfb dbus-run-session openbox xprop speech-dispatcher orca xdotool xclip; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] \
        || fail "speech-dispatcher's sd_generic module is not installed"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
    as_root=()
    # Without root, a user namespace gives the rights a PID namespace needs.
    [ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
    exec unshare "${as_root[@]}" --pid --fork --mount-proc \
        env PVCALC_ORCA_STAGE=namespace "$0" "$@"
    ;;

namespace)
    work=$(mktemp -d /tmp/pvcalc-orca.XXXXXX)
    if [ "${PVCALC_ORCA_DEBUG:-}" = 1 ]; then
        echo "with_orca: the run's files stay in $work" >&2
    else
        # A removal that fails (a process still writing there) must not fail a passed run: with
        # `set -e` a failing command in the exit trap changes the script's exit status.
        trap 'rm -rf "$work" || echo "with_orca: $work not removed" >&2' EXIT
    fi
    mkdir -p "$work"/{home,config,data,cache,runtime}
    chmod 700 "$work/runtime"
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
        XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
    # Orca's own words in English, the same on every machine.
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SPEECHD_ADDRESS

    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(cat "$work/display")
    status=0
    PVCALC_ORCA_STAGE=session PVCALC_ORCA_WORK=$work \
        dbus-run-session -- "$0" "$@" || status=$?
    kill -KILL "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    exit "$status"
    ;;

session)
    work=$PVCALC_ORCA_WORK
    # Ended before the session's files are removed, which they would go on writing into.
    started=()
    stop_started() {
        kill -KILL "${started[@]}" 2>/dev/null || true
        wait "${started[@]}" 2>/dev/null || true
    }
    trap stop_started EXIT
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' \
        || fail "openbox did not start: $(cat "$work/openbox.log")"

    # speech-dispatcher with one output module, which writes each message instead of saying it.
    export ORCA_SPEECH=$work/speech.txt
    : >"$ORCA_SPEECH"
    speechd=$XDG_CONFIG_HOME/speech-dispatcher
    mkdir -p "$speechd/modules"
    sed "s|@SPEECH@|$ORCA_SPEECH|" "$here/capture.conf" >"$speechd/modules/capture.conf"
    sed "s|@LOGDIR@|$work|" "$here/speechd.conf" >"$speechd/speechd.conf"
    echo default_driver=null >"$HOME/.libao"
    speech-dispatcher --config-dir "$speechd" --timeout 0 >"$work/speechd.out" 2>&1 &
    speechd_pid=$!
    started+=("$speechd_pid")
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
        kill -0 "$speechd_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] \
        || fail "speech-dispatcher did not start: $(tail -n 5 "$work/speech-dispatcher.log")"

    prefs=$work/orca
    mkdir -p "$prefs"
    orca_args=(--user-prefs="$prefs")
    if [ "${PVCALC_ORCA_DEBUG:-}" = 1 ]; then
        orca_args+=(--debug-file="$work/orca-debug.txt")
    fi
    orca "${orca_args[@]}" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    started+=("$orca_pid")
    # Orca greets the user once it listens; 60 s covers a slow machine and bounds the wait.
    for _ in $(seq 600); do
        grep -q 'Screen reader on' "$ORCA_SPEECH" && break
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at start: $(cat "$work/orca.out")"
        sleep 0.1
    done
    grep -q 'Screen reader on' "$ORCA_SPEECH" || {
        echo "with_orca: Orca said nothing within 60 s. Speech so far:" >&2
        cat "$ORCA_SPEECH" >&2
        echo "--- orca:" >&2
        tail -n 20 "$work/orca.out" >&2
        echo "--- speech-dispatcher:" >&2
        tail -n 20 "$work"/speechd.out "$work"/*.log >&2 2>/dev/null || true
        exit 1
    }
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
esac
