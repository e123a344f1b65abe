#!/usr/bin/env bash
# Renders the README's pictures with a Windows build under Wine, on the windows platform (GDI,
# the Windows style), in a fresh prefix whose 宋体 and 隶书 are Debian's AR PL faces, as on a
# Chinese Windows that has them:
#   wine_screenshots.sh BUILD_DIR OUTPUT_DIR
# BUILD_DIR is a Windows build (the `windows` preset) with pvcalc_screenshots built. Two builds
# against two kits give two folders to compare picture by picture.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: wine_screenshots.sh BUILD_DIR OUTPUT_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
mkdir -p "$2"
output=$(cd "$2" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$build" "$output"
fi

# The kit's DLLs, and MinGW's runtime where the compiler keeps it.
qt_dir=$(sed -n 's/^Qt6_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$qt_dir" ] || { echo "$build: not a build against a Windows kit" >&2; exit 1; }
dll_dirs=("$(cd "$qt_dir/../../../bin" && pwd)")
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    dll_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
prefix=$(mktemp -d)/wine-prefix

source "$here/wine_prefix.sh"
trap 'pvcalc_remove_prefix "$prefix"; rmdir "$(dirname "$prefix")"' EXIT
pvcalc_make_prefix "$prefix"
replacements='HKCU\Software\Wine\Fonts\Replacements'
for face in 宋体 SimSun; do
    wine reg add "$replacements" /v "$face" /t REG_SZ /d 'AR PL UMing CN' /f >/dev/null 2>&1
done
for face in 隶书 LiSu; do
    wine reg add "$replacements" /v "$face" /t REG_SZ /d 'AR PL UKai CN' /f >/dev/null 2>&1
done

program=$build/tests/screenshots/pvcalc_screenshots.exe
QT_QPA_PLATFORM=windows "$here/wine_run.sh" "$prefix" "$build/wine-fonts" "${dll_dirs[@]}" -- \
    "$program" "$(winepath -w "$output")"
echo "Rendered into $output:"
ls "$output"
