#!/usr/bin/env bash
# program_from_a_shell.sh PROGRAM VERSION
#
# Runs the built program as a user at a shell would, with no display to open a window on unless a
# case gives one: --help and --version answer without a display, mistakes are told, and without a
# display the program says so in one line and ends with status 1 (an abort would give 134).
set -uo pipefail
program=$1
version=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

# A display number with no X server behind it, far from those that xvfb-run -a hands out from 99
# up while other tests run.
dead=$((7000 + $$ % 1000))
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do
    dead=$((dead + 1))
done

failures=0
# check NAME STATUS STDOUT-PATTERN STDERR-PATTERN SECONDS -- [VAR=VALUE...] ARGS...
# The patterns are extended regular expressions matched against the whole output; after SECONDS
# the program is ended (status 124).
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4 seconds=$5
    shift 6
    local vars=()
    while [ $# -gt 0 ] && [[ $1 == *=* ]] && [[ $1 != -* ]]; do
        vars+=("$1")
        shift
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
        "${vars[@]}" timeout "$seconds" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    local status=$?
    local out err problem=""
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
    [ "$status" -eq "$want_status" ] || problem+=" status $status, not $want_status;"
    [[ $out =~ ^${want_out}$ ]] || problem+=" standard output does not match /$want_out/;"
    [[ $err =~ ^${want_err}$ ]] || problem+=" error output does not match /$want_err/;"
    if [ -n "$problem" ]; then
        echo "FAIL $name:$problem"
        echo "  stdout: $out"
        echo "  stderr: $err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

usage="Usage: [^ ]*pvcalc \[options\]"$'\n'".*-h, --help .*-v, --version .*"
# One line, whatever Qt had to say.
no_display="pvcalc: needs a graphical display, and none could be opened \([^"$'\n'"]*\)"
retry="Try 'pvcalc --help' for more information\."

check "version"                0 "pvcalc $version" "" 30 -- --version
check "version, short"         0 "pvcalc $version" "" 30 -- -v
check "help"                   0 "$usage" "" 30 -- --help
check "help, short"            0 "$usage" "" 30 -- -h
check "help with Qt's options" 0 "$usage" "" 30 -- -style fusion --help
check "unknown option"         2 "" "pvcalc: Unknown option 'frobnicate'\."$'\n'"$retry" 30 -- --frobnicate
check "an argument"            2 "" "pvcalc: takes no arguments, but was given 'x\.txt'\."$'\n'"$retry" 30 -- x.txt
check "no display"             1 "" "$no_display" 30 --
check "display with no server" 1 "" "$no_display" 30 -- DISPLAY=":$dead"
check "Qt's options, no display" 1 "" "$no_display" 30 -- -style fusion -reverse
# With a platform that needs no display the window opens, and Qt's options are Qt's: the run
# lasts until the time limit (status 124).
check "offscreen with Qt's options" 124 "" ".*" 3 -- QT_QPA_PLATFORM=offscreen -style=fusion -reverse

[ "$failures" -eq 0 ]
