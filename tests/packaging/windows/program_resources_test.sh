#!/usr/bin/env bash
# program_resources_test.sh EXE MANIFEST VERSION: the program carries its icon in every size, its
# version and names, and a manifest that is well-formed (Windows refuses to start a program whose
# manifest is not) and asks for what Qt expects.
set -euo pipefail
exe=$1
manifest=$2
version=$3
resources=$(x86_64-w64-mingw32-windres -J coff -i "$exe" -O rc)
failed=0
expect() { # DESCRIPTION COUNT PATTERN
    local found
    found=$(grep -cE -- "$3" <<<"$resources" || true)
    if [ "$found" -ne "$2" ]; then
        echo "FAIL: $1: $found times /$3/, expected $2"
        failed=1
    fi
}
IFS=. read -r major minor patch <<<"$version"
expect "icon images" 8 '^[0-9]+ 3 /\* RT_ICON \*/'
expect "icon group" 1 '^1 14 /\* RT_GROUP_ICON \*/'
expect "binary version" 1 "^ FILEVERSION $major, $minor, $patch, 0$"
expect "version text" 1 "VALUE \"ProductVersion\", \"$version\""
# 计算程序, as windres writes it
expect "product name" 1 'VALUE "ProductName", L"\\x8ba1\\x7b97\\x7a0b\\x5e8f"'
expect "file description" 1 'VALUE "FileDescription", L"\\x8ba1\\x7b97\\x7a0b\\x5e8f'
expect "manifest" 1 '^1 24 /\* RT_MANIFEST \*/'

xpath() { xmllint --xpath "$1" "$manifest" 2>/dev/null || true; }
xmllint --noout "$manifest" || { echo "FAIL: the manifest is not well-formed XML"; failed=1; }
[ "$(xpath 'normalize-space(//*[local-name()="dpiAwareness"])')" = "PerMonitorV2, PerMonitor" ] ||
    { echo "FAIL: dpiAwareness is not PerMonitorV2 with the per-monitor fallback"; failed=1; }
[ "$(xpath 'normalize-space(//*[local-name()="dpiAware"])')" = "true/pm" ] ||
    { echo "FAIL: dpiAware is not true/pm"; failed=1; }
[ "$(xpath 'string(//*[local-name()="dependentAssembly"]/*[@name="Microsoft.Windows.Common-Controls"]/@version)')" = 6.0.0.0 ] ||
    { echo "FAIL: no dependency on common controls 6"; failed=1; }
supported_os=$(xpath 'count(//*[local-name()="supportedOS"])')
[ "${supported_os:-0}" != 0 ] ||
    { echo "FAIL: no supportedOS"; failed=1; }
# The embedded manifest is this file.
grep -q 'PerMonitorV2, PerMonitor' <<<"$resources" ||
    { echo "FAIL: the program's manifest is not the one checked"; failed=1; }
[ $failed -eq 0 ] && echo "Resources of $exe: icon, version $version, manifest."
exit $failed
