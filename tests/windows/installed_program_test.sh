#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on an X server of its own: installed
# silently into a fresh prefix, started from its Start-menu shortcut, a calculation carried out
# by keys and its result read through the clipboard, the total-weight sheet and the About box
# opened, 系统信息 pressed, then uninstalled silently, leaving nothing of it in the prefix.
#   installed_program_test.sh SETUP_EXE LINUX_BUILD_DIR
# LINUX_BUILD_DIR is the Linux build (./test), for the core's own answer (tests/windows/
# core_answer) and the stand-in system-information tool (tests/about/wine/marker.exe).
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: installed_program_test.sh SETUP_EXE LINUX_BUILD_DIR" >&2; exit 2; }
setup=$(realpath "$1")
linux_build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

core_answer=$linux_build/tests/windows/core_answer
marker=$linux_build/tests/about/wine/marker.exe
for file in "$setup" "$core_answer" "$marker"; do
    [ -f "$file" ] || { echo "FAIL: $file does not exist" >&2; exit 1; }
done

source "$here/wine_prefix.sh"
work=$(mktemp -d)
prefix=$work/prefix
# A home of its own, so that nothing Wine makes for the desktop lands in the real one.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
finish() {
    pvcalc_remove_prefix "$prefix"
    rm -rf "$work"
}
trap finish EXIT
pvcalc_make_prefix "$prefix"
drive_c=$prefix/drive_c

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
step() { echo "--- $*"; }

# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}
# The ids of the shown X windows whose title is exactly TITLE.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
shown() { [ -n "$(windows_titled "$1")" ]; }
gone() { [ -z "$(windows_titled "$1")" ]; }
keys() { xdotool key --delay 150 "$@"; sleep 0.3; }
# Brings a window to the front as a user would, by a click into the middle of its title bar:
# Wine, keeping its windows itself, does not take X's input focus for an activation.
focus() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    id=$(windows_titled "$1" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove --window "$id" $((WIDTH / 2)) 8 click 1
    sleep 0.3
}
type_text() { xdotool type --delay 100 "$1"; }

# Everything below C:\ that is not Wine's own, to compare before installing and after removing.
files_of_prefix() { (cd "$drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort); }
# reg_value KEY NAME: a string value, read through an export, since reg query writes Chinese as
# question marks into a pipe. Fails when the key is missing.
reg_value() {
    wine reg export "$1" 'C:\key.reg' /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$drive_c/key.reg" | tr -d '\r' |
        sed -n "s/^\"$2\"=\"\(.*\)\"\$/\1/p" | sed 's/\\\(.\)/\1/g'
    rm -f "$drive_c/key.reg"
}

files_of_prefix >"$work/files-before"

step "silent install into a folder whose path has blanks and Chinese characters"
install_dir='C:\Program Files\压力容器 计算程序'
install_unix=$drive_c/"Program Files/压力容器 计算程序"
cp "$setup" "$drive_c/setup.exe"
# /D= must come last, unquoted; wine would quote it as one argument, cmd passes it as it is.
wine cmd /c "C:\\setup.exe /S /D=$install_dir" || fail "the installer exited with $?"
timeout 60 wineserver -w || fail "something of the installer still runs after 60 s"
rm -f "$drive_c/setup.exe"
[ -f "$install_unix/pvcalc.exe" ] || fail "no pvcalc.exe in $install_dir"
shortcut=$(cd "$drive_c" && find . -name '计算程序.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut 计算程序.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\pvcalc'
display_name=$(reg_value "$uninstall_key" DisplayName || true)
[ "$display_name" = 计算程序 ] || fail "$uninstall_key has DisplayName [$display_name]"
uninstaller=$(reg_value "$uninstall_key" UninstallString || true)
[ "$uninstaller" = "\"$install_dir\\uninstall.exe\"" ] ||
    fail "$uninstall_key has UninstallString [$uninstaller]"

# The system-information tool the About box finds: a stand-in that writes down its command
# line, at a path with blanks, and a decoy where a command line cut at the first blank would
# name a program.
tool='C:\pv tools\sys info\msinfo32.exe'
install -D "$marker" "$drive_c/pv tools/sys info/msinfo32.exe"
install -D "$marker" "$drive_c/pv.exe"
wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSInfo' /v Path /t REG_SZ /d "$tool" /f \
    >/dev/null 2>&1 || fail "cannot write the MSInfo Path value"

if [ "$failures" -ne 0 ]; then
    echo "The installation failed; not going on."
    exit 1
fi

step "started from its Start-menu shortcut"
shortcut_path="C:\\${shortcut#./}"
wine start "${shortcut_path//\//\\}" || fail "start could not open the shortcut"

wait_for 30 shown 计算程序 || { fail "no window 计算程序 within 30 s"; exit 1; }

step "a calculation by keys: 圆桶重量, outer diameter 219, wall 200, length 1000"
keys alt+w y
# After a mode command no field holds the focus: Tab reaches the result field, then Text1.
keys Tab Tab
for value in 219 200 1000; do
    type_text "$value"
    keys Return
done
keys Return  # the focus is on Compute now
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab  # back to the result field
printf '' | xclip -selection clipboard
keys ctrl+a ctrl+c
copied=$(xclip -o -selection clipboard 2>/dev/null || true)
# Mode 1 opens with carbon steel ticked, density 7.9.
expected=$("$core_answer" tag=1 check2=1 text1=219 text2=200 text3=1000 text4=7.9 | head -n 1)
echo "result field: '$copied', the core: '$expected'"
[ -n "$expected" ] && [ "$copied" = "$expected" ] ||
    fail "the result field holds '$copied', the core computes '$expected'"

step "the total-weight sheet takes the main window's place, and gives it back"
keys alt+w z
wait_for 10 shown Form2 || fail "no window Form2"
wait_for 5 gone 计算程序 || fail "the main window stays shown beside the sheet"
keys alt+F4
wait_for 10 gone Form2 || fail "the sheet does not close"
wait_for 10 shown 计算程序 || fail "the main window does not come back"

step "the About box, and 系统信息 with a tool at a path with blanks"
keys alt+h l
wait_for 10 shown 关于我的应用程序 || fail "no About box"
keys alt+s
ran_file="$drive_c/pv tools/sys info/msinfo32.exe.ran"
if wait_for 15 test -f "$ran_file"; then
    command_line=$(cat "$ran_file")
    [ "$command_line" = "\"$tool\"" ] ||
        fail "the tool was started with the command line [$command_line], not [\"$tool\"]"
else
    fail "系统信息 did not start $tool"
fi
[ ! -e "$drive_c/pv.exe.ran" ] || fail "系统信息 started the decoy C:\\pv.exe"
# A message box would carry the program's title; the box itself stays open.
[ "$(windows_titled 计算程序 | wc -l)" -eq 1 ] || fail "a message box came up beside the tool"
# Looked for a while: once, on a loaded machine, a single look just after the tool started found
# no such window.
wait_for 5 shown 关于我的应用程序 || fail "the About box closed"
focus 关于我的应用程序
keys Escape
wait_for 10 gone 关于我的应用程序 || fail "Esc does not close the About box"

step "closing the main window ends the program"
focus 计算程序
keys alt+F4
wait_for 15 gone 计算程序 || fail "the main window does not close"
# Every program of the prefix has ended once its server has gone.
timeout 30 wineserver -w || fail "pvcalc.exe still runs 30 s after its window closed"

step "silent uninstall"
# The uninstaller copies itself to the temporary folder and returns; wineserver -w waits for it.
uninstaller_path=${uninstaller#\"}
wine "${uninstaller_path%\"}" /S || fail "the uninstaller exited with $?"
timeout 60 wineserver -w || fail "the uninstaller still runs after 60 s"
rm -rf "$drive_c/pv tools" "$drive_c/pv.exe"
[ ! -e "$install_unix" ] || fail "$install_dir is left: $(cd "$install_unix" && find . | head)"
[ ! -e "$drive_c/${shortcut#./}" ] || fail "the Start-menu shortcut is left"
if reg_value "$uninstall_key" DisplayName >/dev/null; then
    fail "$uninstall_key is left"
fi
files_of_prefix >"$work/files-after"
# An NSIS uninstaller runs from a copy of itself in the temporary folder, which it cannot delete
# while it runs: Windows removes it at the next start. Anything else left fails.
uninstaller_copy='^\./users/[^/]*/Temp/~nsu[^/]*\.tmp(/[^/]*)?$'
comm -13 "$work/files-before" "$work/files-after" >"$work/files-new"
comm -23 "$work/files-before" "$work/files-after" >"$work/files-gone"
if grep -Ev "$uninstaller_copy" "$work/files-new" >"$work/files-left"; then
    fail "files left in the prefix:"
    cat "$work/files-left"
fi
if [ -s "$work/files-gone" ]; then
    fail "files of the prefix removed:"
    cat "$work/files-gone"
fi
grep -E "$uninstaller_copy" "$work/files-new" | sed 's/^/note: the uninstaller'"'"'s own copy, left to Windows: /' || true
# The registry as Wine stores it, Chinese as \x escapes: nothing names the program any more.
if grep -n -i -e pvcalc -e '\\x8ba1\\x7b97\\x7a0b\\x5e8f' "$prefix"/*.reg; then
    fail "the registry still names the program"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed."
    exit 1
fi
echo "The installed program passed every check."
