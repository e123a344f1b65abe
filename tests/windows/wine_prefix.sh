# Shared by the scripts that run Windows programs under Wine. Sourced, not run.

# pvcalc_wine_env PREFIX: the variables every Wine command here runs with. No Mono or Gecko
# installer dialogs, and no menu entries or file associations exported to the Linux desktop.
pvcalc_wine_env() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# pvcalc_make_prefix PREFIX: a fresh prefix set up as the tests expect, made once even when
# several programs ask for it at the same moment.
pvcalc_make_prefix() {
    local prefix=$1
    pvcalc_wine_env "$prefix"
    [ -f "$prefix/.pvcalc-ready" ] && return 0
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        [ -f "$prefix/.pvcalc-ready" ] && exit 0
        {
            wineboot -i
            # Wine keeps its windows itself, as Windows does, instead of waiting 2 s at each show
            # and hide for a window manager that Xvfb does not have.
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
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
    rm -rf "$prefix" "$prefix.lock" "$prefix.log"
}
