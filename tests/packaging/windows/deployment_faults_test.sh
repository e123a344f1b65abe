#!/usr/bin/env bash
# deployment_faults_test.sh CHECK STAGE QT_VERSION: each fault made in a copy of the deployed
# folder must fail the check with a message that names it.
set -euo pipefail
check=$1
stage=$2
qt_version=$3
# The clone that the check is part of, whose folders no shipped file may name.
root=$(cd "$(dirname "$check")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fault|what the check must say
faults=(
    "rm Qt6Svg.dll|pvcalc.exe imports Qt6Svg.dll, which is neither in the folder"
    "rm libwinpthread-1.dll|imports libwinpthread-1.dll, which is neither in the folder"
    "rm platforms/qwindows.dll|missing: platforms/qwindows.dll"
    "rm pvcalc_printing.dll|missing: pvcalc_printing.dll"
    "rm Qt6PrintSupport.dll|pvcalc_printing.dll imports Qt6PrintSupport.dll, which is neither in the folder"
    "rm translations/qtbase_zh_CN.qm|missing: translations/qtbase_zh_CN.qm"
    "touch notes.txt|not needed: notes.txt"
    "cp Qt6Svg.dll Qt6SvgWidgets.dll|not needed: Qt6SvgWidgets.dll"
    "cp imageformats/qsvg.dll imageformats/qico.dll|not needed: imageformats/qico.dll"
    "x86_64-w64-mingw32-objcopy --subsystem console pvcalc.exe|pvcalc.exe is not a GUI program"
    "printf MZ > pvcalc.exe|not a Windows program or DLL: pvcalc.exe"
    "cp libgcc_s_seh-1.dll iconengines/qsvgicon.dll|iconengines/qsvgicon.dll is Qt of no version"
    "printf '/c/windows-kit-0123.build/qtbase-src/a.cpp' >> Qt6Widgets.dll|Qt6Widgets.dll carries a build path"
    "printf '%s/build-windows/main.cpp' \"\$root\" >> pvcalc.exe|pvcalc.exe carries a build path"
)

failed=0
for entry in "${faults[@]}"; do
    fault=${entry%%|*}
    expected=${entry#*|}
    rm -rf "$work/folder"
    cp -r "$stage" "$work/folder"
    (cd "$work/folder" && eval "$fault")
    if output=$("$check" "$work/folder" "$qt_version" 2>&1); then
        echo "FAIL: the check passed after: $fault"
        failed=1
    elif ! grep -qF -- "$expected" <<<"$output"; then
        echo "FAIL: after '$fault' the check said:"
        echo "$output"
        failed=1
    else
        echo "ok: $fault"
    fi
done

# The untouched copy passes, so the faults above are what failed it; asked for another Qt, it
# does not.
rm -rf "$work/folder"
cp -r "$stage" "$work/folder"
"$check" "$work/folder" "$qt_version" || { echo "FAIL: the untouched copy does not pass"; failed=1; }
if output=$("$check" "$work/folder" 5.15.2 2>&1) ||
        ! grep -qF "Qt6Core.dll is Qt $qt_version.0, not 5.15.2.0" <<<"$output"; then
    echo "FAIL: asked for Qt 5.15.2, the check said:"
    echo "$output"
    failed=1
fi
exit $failed
