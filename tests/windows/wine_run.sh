#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine; CTest's crossing emulator for the Windows build.
#   wine_run.sh PREFIX FONT_DIR DLL_DIR... -- PROGRAM [ARGUMENTS...]
# PREFIX is made on first use; run_suite.sh removes it before and after, so that each run of the
# suite starts from a fresh one.
set -euo pipefail

prefix=$1 font_dir=$2
shift 2
dll_dirs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    dll_dirs+=("$1")
    shift
done
[ $# -ge 2 ] || { echo "usage: wine_run.sh PREFIX FONT_DIR DLL_DIR... -- PROGRAM [ARGS...]" >&2; exit 2; }
shift

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

source "$(dirname "$0")/wine_prefix.sh"
pvcalc_make_prefix "$prefix"

winepath=
for dir in "${dll_dirs[@]}"; do
    winepath+="${winepath:+;}$(windows_path "$dir")"
done
export WINEPATH=$winepath
# Qt Test writes to OutputDebugString on Windows, which Wine does not show; the offscreen
# platform on Windows finds fonts only in QT_QPA_FONTDIR.
export QT_FORCE_STDERR_LOGGING=1
export QT_QPA_FONTDIR
QT_QPA_FONTDIR=$(windows_path "$font_dir")
# Wine keeps the Unix QT_* variables from Windows programs, but passes WINEQT_X on as QT_X.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

if [ "${QT_QPA_PLATFORM:-}" = windows ] && [ -z "${DISPLAY:-}" ]; then
    echo "wine_run.sh: the windows platform needs an X display (run under xvfb-run)" >&2
    exit 1
fi
exec env "${pvcalc_wine_locale[@]}" wine "$@"
