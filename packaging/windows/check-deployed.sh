#!/usr/bin/env bash
# check-deployed.sh DIR [QT_VERSION]: checks a deployed Windows folder. Every DLL that pvcalc.exe,
# the plugins Qt loads and the DLLs beside them import must be in the folder or be part of
# Windows; every file in the folder must be one of those or Qt's Chinese texts; all are 64-bit;
# Qt's DLLs and plugins are all of QT_VERSION, where it is given; no file names a build folder. Lists each fault and exits 1 if
# there is any.
set -euo pipefail

dir=${1:?usage: check-deployed.sh DIR [QT_VERSION]}
qt_version=${2:-}
objdump=${PVCALC_OBJDUMP:-x86_64-w64-mingw32-objdump}

# Qt loads these by name from their folders, so no import names them. The style is Qt 6.8's
# plugin of the windowsvista and windows11 styles, or Qt 6.4's windowsvista one.
style=styles/qmodernwindowsstyle.dll
[ -f "$dir/$style" ] || style=styles/qwindowsvistastyle.dll
# The program loads its printing module by name too, on the first print.
plugins=(platforms/qwindows.dll "$style" imageformats/qsvg.dll iconengines/qsvgicon.dll
    pvcalc_printing.dll)
data=(translations/qtbase_zh_CN.qm)
# DLLs every Windows 10 and 11 has in System32 (the api-ms-win-* sets too).
declare -A system_dll=()
for name in advapi32 authz bcrypt comctl32 comdlg32 crypt32 d2d1 d3d11 d3d12 d3d9 dwmapi dwrite \
        dxgi gdi32 imm32 kernel32 mpr msvcrt ncrypt netapi32 ntdll ole32 oleaut32 rpcrt4 secur32 \
        setupapi shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32; do
    system_dll[$name.dll]=1
done
system_dll[winspool.drv]=1  # the print spooler's, which Qt's print support imports

faults=()
fault() { faults+=("$1"); }

declare -A in_folder=()  # lower-case name -> path, for the DLLs in the folder itself
while IFS= read -r -d '' path; do
    name=${path##*/}
    in_folder[${name,,}]=$path
done < <(find "$dir" -mindepth 1 -maxdepth 1 -type f -iname '*.dll' -print0)

declare -A needed=()
queue=(pvcalc.exe "${plugins[@]}")
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${needed[$file]:-}" ] && continue
    needed[$file]=1
    if [ ! -f "$dir/$file" ]; then
        fault "missing: $file"
        continue
    fi
    header=$("$objdump" -p "$dir/$file") || { fault "not a Windows program or DLL: $file"; continue; }
    grep -q 'file format pei-x86-64' <<<"$header" || fault "not 64-bit: $file"
    while read -r import; do
        lower=${import,,}
        if [[ $lower == api-ms-win-* || -n ${system_dll[$lower]:-} ]]; then
            continue
        elif [ -n "${in_folder[$lower]:-}" ]; then
            queue+=("${in_folder[$lower]#"$dir"/}")
        else
            fault "$file imports $import, which is neither in the folder nor part of Windows"
        fi
    done < <(awk '/DLL Name:/ { print $3 }' <<<"$header")
done

# A Qt DLL's version resource names its Qt version ("6.8.2.0"): a folder of two Qts fails.
if [ -n "$qt_version" ]; then
    for file in "${!needed[@]}"; do
        if [[ ${file##*/} != Qt6*.dll && $file != */* ]] || [ ! -f "$dir/$file" ]; then
            continue
        fi
        version=$(strings -el "$dir/$file" | grep -A1 -x FileVersion | sed -n 2p || true)
        [ "$version" = "$qt_version.0" ] ||
            fault "$file is Qt ${version:-of no version}, not $qt_version.0"
    done
fi

grep -q 'Subsystem.*(Windows GUI)' <(
    "$objdump" -p "$dir/pvcalc.exe" 2>/dev/null) || fault "pvcalc.exe is not a GUI program"
for file in "${data[@]}"; do
    [ -s "$dir/$file" ] || fault "missing: $file"
    needed[$file]=1
done

while IFS= read -r -d '' path; do
    file=${path#"$dir"/}
    [ -n "${needed[$file]:-}" ] || fault "not needed: $file"
done < <(find "$dir" -mindepth 1 ! -type d -print0)

# No file names the folders it was built in: the kit's (its cache folder is "windows-kit-KEY",
# its sources and build "windows-kit-KEY.build/...") or this clone's, the program's build
# folder included.
root=$(cd "$(dirname "$0")/../.." && pwd)
while IFS= read -r -d '' path; do
    if grep -qaF -e "windows-kit-" -e "$root/" "$path"; then
        fault "${path#"$dir"/} carries a build path: $(grep -aoF -e "windows-kit-" -e "$root/" \
            "$path" | head -n1)"
    fi
done < <(find "$dir" -mindepth 1 -type f -print0)

if [ ${#faults[@]} -gt 0 ]; then
    printf '%s\n' "${faults[@]}" >&2
    exit 1
fi
echo "Deployed folder complete: ${#needed[@]} files, every import resolved."
