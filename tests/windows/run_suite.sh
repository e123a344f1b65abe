#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, in a fresh prefix and on an X server of their own:
#   run_suite.sh BUILD_DIR [CTEST ARGUMENTS...]
# e.g. `-LE windows-platform` for the offscreen tests, `-L windows-platform` for those that show
# real Win32 windows through Wine's X11 driver.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: run_suite.sh BUILD_DIR [CTEST ARGUMENTS...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$build" "$@"
fi

source "$here/wine_prefix.sh"
prefix=$build/wine-prefix  # the one wine_emulator.cmake gives wine_run.sh
pvcalc_remove_prefix "$prefix"
trap 'pvcalc_remove_prefix "$prefix"' EXIT
start=$(date +%s)
pvcalc_make_prefix "$prefix"
echo "A fresh Wine prefix in $(($(date +%s) - start)) s"
# The platform the test presets give every test; the windows-platform tests name their own.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure "$@"
