#!/usr/bin/env bash
# Builds the Debian package with the "package" workflow preset, installs it with apt-get as a user
# would, starts the installed program (offscreen with an empty HOME, then on Xvfb until its main
# window shows) and removes the package again. Needs root or password-less sudo, and the
# packages of PVCALC_PACKAGING_PACKAGES.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=tests/packaging

as=()
[ "$(id -u)" -ne 0 ] && as=(sudo)
apt=("${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)

rm -f build-release/pvcalc_*.deb
cmake --workflow --preset package
debs=(build-release/pvcalc_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one package in build-release/, found: ${debs[*]}" >&2
    exit 1
fi
deb=$PWD/${debs[0]}
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# libc6 is there only if dpkg-shlibdeps ran; the rest are what the program needs at run time.
depends=$(dpkg-deb --field "$deb" Depends)
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 \
    fonts-arphic-uming fonts-arphic-ukai fonts-noto-cjk fonts-dejavu-core qt6-translations-l10n; do
    if ! grep -Eq "(^|, )${package}( |,|$)" <<<"$depends"; then
        echo "Depends lacks $package: $depends" >&2
        exit 1
    fi
done

trap '"${apt[@]}" remove -y pvcalc >/dev/null 2>&1 || true' EXIT
"${apt[@]}" update -qq
"${apt[@]}" install -y "$deb"
test -x /usr/bin/pvcalc
echo "Asking the installed program for its version, with no display"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/pvcalc --version)
echo "$version"
if [ "$version" != "pvcalc $(dpkg-deb --field "$deb" Version | sed 's/-[^-]*$//')" ]; then
    echo "pvcalc --version does not name the package's version" >&2
    exit 1
fi

# Printing is a module the program loads on first use, from a path relative to itself that it
# carries (a UTF-16 literal): the module must be there, with every library it needs.
relative=$(strings -e l /usr/bin/pvcalc | grep -Ex '\.\./lib/(.*/)?pvcalc' | head -n1 || true)
module=/usr/bin/$relative/pvcalc_printing.so
if [ -z "$relative" ] || [ ! -f "$module" ]; then
    echo "the printing module is not where the program looks (${relative:-no path found})" >&2
    exit 1
fi
if ldd "$module" | grep -q 'not found'; then
    echo "the printing module lacks libraries:" >&2
    ldd "$module" >&2
    exit 1
fi
echo "The printing module is at $(realpath "$module")"

echo "Starting the installed program offscreen with an empty HOME"
"$here/run_with_empty_home.sh" /usr/bin/pvcalc 3
echo "Starting the installed program on Xvfb with an empty HOME"
# In a session bus of its own, as on a desktop: without one, libdbus autolaunches a bus where
# dbus-x11 is installed, and that bus would write ~/.dbus/ into the HOME watched here.
home=$(mktemp -d)
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    -u DBUS_SESSION_BUS_ADDRESS HOME="$home" \
    xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- \
    "$here/window_shows.sh" /usr/bin/pvcalc 计算程序 \
    "$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.example.pvcalc.desktop)"
left=$(cd "$home" && find . -mindepth 1)
rm -rf "$home"
if [ -n "$left" ]; then
    echo "the program left these in its empty HOME:" $left >&2
    exit 1
fi

"${apt[@]}" remove -y pvcalc
trap - EXIT
if [ -e /usr/bin/pvcalc ] || dpkg-query -W -f='${Status}\n' pvcalc 2>/dev/null | grep -q ' installed$'; then
    echo "pvcalc is still installed after apt-get remove" >&2
    exit 1
fi
echo "The package built, installed, started and was removed."
