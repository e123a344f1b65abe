# Shared by the scripts that run Windows programs under Wine. Sourced, not run.

# pvcalc_wine_env PREFIX: the variables every Wine command here runs with. No Mono or Gecko
# installer dialogs, and no menu entries or file associations exported to the Linux desktop.
pvcalc_wine_env() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    pvcalc_wine_locale=(LOCPATH="$1.locale" LC_ALL=zh_CN.UTF-8)
}

# Wine as a Chinese Windows: its ANSI code page follows the Unix locale, 936 for zh_CN, in which
# shortcuts and the registry keep their Chinese paths, and a prefix made in it gives the dialog
# font SimSun's 12-pixel characters (through a stand-in). The locale is made beside the prefix,
# not installed; only Wine runs in it.
wine() { env "${pvcalc_wine_locale[@]}" wine "$@"; }
wineboot() { env "${pvcalc_wine_locale[@]}" wineboot "$@"; }

# pvcalc_make_prefix PREFIX: a fresh prefix set up as the tests expect, made once even when
# several programs ask for it at the same moment.
pvcalc_make_prefix() {
    local prefix=$1
    local version='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
    local personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
    pvcalc_wine_env "$prefix"
    [ -f "$prefix/.pvcalc-ready" ] && return 0
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        [ -f "$prefix/.pvcalc-ready" ] && exit 0
        {
            mkdir -p "$prefix.locale" &&
                localedef -i zh_CN -f UTF-8 "$prefix.locale/zh_CN.UTF-8" &&
                wineboot -i &&
                # Wine keeps its windows itself, as Windows does, instead of waiting 2 s at each
                # show and hide for a window manager that Xvfb does not have.
                wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f &&
                # Windows 11 in dark mode, where Qt 6.8 departs furthest from 6.4: it would pick
                # its windows11 style from build 22000 on, and the system's dark colours. Wine 8
                # knows no Windows 11; it reports the build the registry gives.
                wine winecfg /v win10 &&
                wine reg add "$version" /v CurrentBuild /t REG_SZ /d 22631 /f &&
                wine reg add "$version" /v CurrentBuildNumber /t REG_SZ /d 22631 /f &&
                wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f
        } >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; exit 1; }
        touch "$prefix/.pvcalc-ready"
    ) 9>"$prefix.lock"
}

# pvcalc_remove_prefix PREFIX: stops what still runs in it and removes it.
pvcalc_remove_prefix() {
    local prefix=$1
    if [ -d "$prefix" ]; then
        WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
    fi
    rm -rf "$prefix" "$prefix.lock" "$prefix.log" "$prefix.locale"
}
