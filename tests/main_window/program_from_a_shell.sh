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

# A display number with no X server behind it.
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do
    dead=$((dead + 1))
done

failures=0
# check NAME STATUS STDOUT-PATTERN STDERR-PATTERN -- [VAR=VALUE...] ARGS...
# The patterns are extended regular expressions matched against the whole output.
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 5
    local vars=()
    while [ $# -gt 0 ] && [[ $1 == *=* ]] && [[ $1 != -* ]]; do
        vars+=("$1")
        shift
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
        "${vars[@]}" timeout 3 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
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

check "version"                0 "pvcalc $version" "" -- --version
check "version, short"         0 "pvcalc $version" "" -- -v
check "help"                   0 "$usage" "" -- --help
check "help, short"            0 "$usage" "" -- -h
check "help with Qt's options" 0 "$usage" "" -- -style fusion --help
check "unknown option"         2 "" "pvcalc: Unknown option 'frobnicate'\."$'\n'"$retry" -- --frobnicate
check "an argument"            2 "" "pvcalc: takes no arguments, but was given 'x\.txt'\."$'\n'"$retry" -- x.txt
check "no display"             1 "" "$no_display" --
check "display with no server" 1 "" "$no_display" -- DISPLAY=":$dead"
check "Qt's options, no display" 1 "" "$no_display" -- -style fusion -reverse
# With a platform that needs no display the window opens, and Qt's options are Qt's: the run
# lasts until the time limit (status 124).
check "offscreen with Qt's options" 124 "" ".*" -- QT_QPA_PLATFORM=offscreen -style=fusion -reverse

[ "$failures" -eq 0 ]
