#!/usr/bin/env bash
# Runs registry_test.exe under Wine against a registry of its own: a fresh prefix per run, so
# runs side by side do not meet. Exits 77 (skipped) only when MinGW-w64 or Wine is missing.
#   run_registry_test.sh REGISTRY_TEST_EXE MARKER_EXE WORK_DIR   (empty exes: no cross compiler)
set -euo pipefail

test_exe=$1 marker_exe=$2 work_dir=$3
if [ -z "$test_exe" ]; then
    echo "SKIPPED: x86_64-w64-mingw32-g++-posix was not found when the build was configured" \
        "(Debian package g++-mingw-w64-x86-64-posix)"
    exit 77
fi
for tool in wine wineboot wineserver; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian packages wine wine64)"
        exit 77
    fi
done

for program in "$test_exe" "$marker_exe"; do
    if [ ! -f "$program" ]; then
        echo "FAIL: $program has not been built (target about_wine_programs)"
        exit 1
    fi
done
mkdir -p "$work_dir"
work_dir=$(realpath "$work_dir") test_exe=$(realpath "$test_exe") marker_exe=$(realpath "$marker_exe")
source "$(dirname "$0")/../../windows/wine_prefix.sh"
prefix=$(mktemp -d "$work_dir/prefix-XXXXXX")
trap 'pvcalc_remove_prefix "$prefix"' EXIT
pvcalc_make_prefix "$prefix" || { echo "FAIL: wineboot -i did not make the prefix"; exit 1; }
log=$prefix.log
drive_c=$WINEPREFIX/drive_c

reg_add() { wine reg add "$@" /f >>"$log" 2>&1 || { echo "FAIL: reg add $*"; exit 1; }; }
winetest() {
    echo "--- registry_test $*"
    wine "$test_exe" "$@"
}
failed=0
# The programs that each scenario may start, and only those, have left a marker.
expect_markers() {
    local found expected
    found=$(cd "$drive_c" && find . -maxdepth 3 -name '*.ran' | sort | tr '\n' ' ')
    expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort | tr '\n' ' ')
    if [ "$found" != "$expected" ]; then
        echo "FAIL: programs started: [${found}], expected [${expected}]"
        failed=1
    fi
    (cd "$drive_c" && find . -maxdepth 3 -name '*.ran' -delete)
}
scenario() {  # scenario DESCRIPTION -- REGISTRY_TEST_ARGS... -- EXPECTED_MARKERS...
    local description=$1 args=() markers=()
    shift 2
    while [ "$1" != "--" ]; do args+=("$1"); shift; done
    shift
    markers=("$@")
    echo "=== $description"
    winetest "${args[@]}" || failed=1
    expect_markers "${markers[@]}"
}

# Values read one by one.
values='HKLM\SOFTWARE\PvcalcTest\Values'
reg_add "$values" /v Path /t REG_SZ \
    /d 'C:\Program Files\Common Files\Microsoft Shared\MSInfo\msinfo32.exe'
reg_add "$values" /v EmptyString /t REG_SZ /d ''
reg_add "$values" /v Dword300 /t REG_DWORD /d 0x0000012c   # stored as 2C 01 00 00
reg_add "$values" /v Dword513 /t REG_DWORD /d 0x00000201
reg_add "$values" /v DwordTop /t REG_DWORD /d 0xffffffff
reg_add "$values" /v Expand /t REG_EXPAND_SZ /d '%SystemRoot%\system32\msinfo32.exe'
reg_add "$values" /v Fits /t REG_SZ /d "$(printf 'x%.0s' $(seq 1023))"
reg_add "$values" /v TooLong /t REG_SZ /d "$(printf 'x%.0s' $(seq 1024))"
# reg add stores at least the terminating NUL; only an import writes a string of no bytes.
printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n"NoData"=hex(1):\r\n' \
    'HKEY_LOCAL_MACHINE\SOFTWARE\PvcalcTest\Values' >"$WINEPREFIX/no-data.reg"
wine reg import "$WINEPREFIX/no-data.reg" >>"$log" 2>&1 || { echo "FAIL: reg import"; exit 1; }
winetest values || failed=1

# The programs: copies of the marker program, one of them a decoy at the place where an
# unquoted "C:\Program Files\..." command line would be cut off.
install -D "$marker_exe" "$drive_c/Program.exe"
install -D "$marker_exe" "$drive_c/Program Files/pv test/marker.exe"
install -D "$marker_exe" "$drive_c/Program Files/pv tools/MSINFO32.EXE"
mkdir -p "$drive_c/pvtest/empty" "$drive_c/pvtest/folder-named/MSINFO32.EXE"
lookup1='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
lookup2='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
tool='C:\Program Files\pv test\marker.exe'

scenario "neither entry: the message" -- launch message --
reg_add "$lookup2" /v MSINFO /t REG_SZ /d 'C:\pvtest\empty'
scenario "lookup 2 names a folder without MSINFO32.EXE: the message" -- launch message --
reg_add "$lookup2" /v MSINFO /t REG_SZ /d 'C:\pvtest\folder-named'
scenario "lookup 2 names a folder holding a folder MSINFO32.EXE: the message" \
    -- launch message --
reg_add "$lookup2" /v MSINFO /t REG_SZ /d 'C:\Program Files\pv tools'
scenario "lookup 2 names the folder of MSINFO32.EXE: it starts" \
    -- launch start 'C:\Program Files\pv tools\MSINFO32.EXE' \
    -- './Program Files/pv tools/MSINFO32.EXE.ran'
reg_add "$lookup1" /v PATH /t REG_SZ /d 'C:\Program Files\pv test\missing.exe'
scenario "lookup 1 names a missing program: the message, lookup 2 not tried, no decoy" \
    -- launch message lookup1-only --
reg_add "$lookup1" /v PATH /t REG_EXPAND_SZ /d '%ProgramFiles%\pv test\marker.exe'
scenario "lookup 1 is an expandable string: found empty, the message, lookup 2 not tried" \
    -- launch message lookup1-only --
reg_add "$lookup1" /v PATH /t REG_SZ /d "$tool"
scenario "lookup 1 names a program at a path with blanks: that one starts, not the decoy" \
    -- launch start "$tool" lookup1-only -- './Program Files/pv test/marker.exe.ran'
# The control: the same path as an unquoted command line starts the decoy here, so the
# scenario above would have seen that fault.
scenario "control: the unquoted command line starts the decoy" \
    -- unquoted "$tool" -- './Program.exe.ran'

if [ "$failed" -ne 0 ]; then
    echo "Wine log:" && tail -n 20 "$log"
    exit 1
fi
echo "All registry and launcher checks passed under Wine."
