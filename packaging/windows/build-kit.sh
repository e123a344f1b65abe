#!/usr/bin/env bash
# Builds the Windows kit: Qt 6.8 (qtbase + Qt SVG, with Qt's Chinese texts) and GoogleTest
# cross-compiled with MinGW-w64, with the host Qt tools the cross build runs, into a cache folder
# outside the clone. Qt comes from Debian 13's source packages with Debian's patches (its security
# fixes among them). A kit built from the same inputs is reused; any change of the inputs (the
# source versions, configure options, the compilers, this recipe) gives a new folder.
# Prints the kit's absolute path on stdout, and everything else on stderr.
#
# Environment: PVCALC_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/pvcalc),
#              PVCALC_KIT_JOBS (parallel jobs, default: all cores).
set -euo pipefail
exec 3>&1 1>&2

root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/packaging/windows
source "$root/.ci/setup.sh"
pvcalc_install "${PVCALC_WINDOWS_KIT_PACKAGES[@]}"

cache_dir=${PVCALC_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pvcalc}
jobs=${PVCALC_KIT_JOBS:-$(nproc)}

# kit recipe: begin (everything up to "kit recipe: end" is part of the kit's key)
qt_version=6.8.2
# Debian 13's sources, fetched as source packages only: this Debian 12 installs none of them.
source_suite=trixie
source_packages=(qt6-base=6.8.2+dfsg-9+deb13u2 qt6-svg=6.8.2-3 qt6-translations=6.8.2-2
    mingw-w64=12.0.0-5)
# Debian's patches to qtbase, all but this one: it sets QT_SKIP_AUTO_PLUGIN_INCLUSION, so that
# finding Qt6Gui no longer defines the plugins' targets, by which the program's build deploys
# them (Qt6::QWindowsIntegrationPlugin, ...).
qtbase_patch_left_out=enable_skip_plugins.patch

# The host Qt: only the tools the cross build and the program's build run (moc, rcc, uic, syncqt
# and their kin), on QtCore alone.
host_options=(-release -shared -nomake examples -nomake tests -no-gui -no-widgets
    -no-dbus -no-icu -no-glib -qt-zlib -qt-pcre -no-zstd
    -no-feature-network -no-feature-sql -no-feature-testlib -no-feature-xml
    -no-feature-concurrent -no-feature-qmake -no-feature-androiddeployqt)

# Off: what the program never uses, and qmake (the kit is used through CMake, and the host has no
# qmake for its wrapper). direct2d stays on: without it the windows platform plugin
# does not build. The "+dfsg" source lacks src/3rdparty/wintab, hence no tablet events.
# MinGW-w64 GCC 12 fails with an internal compiler error (i386_pe_seh_unwind_emit) on the
# bundled pcre2 under -fstack-clash-protection, hence stack_clash_protection off; the stack
# protector itself stays (mingw-toolchain.cmake links its libssp).
qtbase_options=(-xplatform win32-g++ -release -shared -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-glib
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg -no-gif
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-tabletevent -no-feature-vulkan
    -no-feature-zstd -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-stack_clash_protection -no-feature-qmake)

# Qt 6.8's windows plugin speaks UI Automation through declarations that mingw-w64 10's headers
# lack or spell wrongly (a parameter named `new`, no IValueProvider, ITextProvider2, ...): the
# four uiautomation*.h of mingw-w64 12 are searched first, for the qtbase build only.
uia_headers=(uiautomation.h uiautomationclient.h uiautomationcore.h uiautomationcoreapi.h)

fetch_sources() { # DOWNLOAD: Debian 13's source packages through a private deb-src list
    local apt_dir=$1/apt
    rm -rf "$apt_dir" && mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial"
    # The system's main archive stanza, as deb-src of Debian 13; the system's lists stay as they are.
    awk 'BEGIN { RS = ""; ORS = "\n" } NR == 1' /etc/apt/sources.list.d/debian.sources |
        sed -e 's/^Types: .*/Types: deb-src/' -e "s/^Suites: .*/Suites: $source_suite/" \
        > "$apt_dir/sources/debian-src.sources"
    local apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
                    -o Dir::State::Lists="$apt_dir/lists")
    apt-get "${apt_opts[@]}" update -qq
    (cd "$1" && apt-get "${apt_opts[@]}" source --download-only "${source_packages[@]}")
}

unpack() { # TARBALL DIR
    rm -rf "$2" && mkdir -p "$2"
    tar -xf "$1" -C "$2" --strip-components=1
}

patch_qtbase() { # SOURCE DEBIAN_TARBALL
    tar -xf "$2" -C "$1" debian/patches
    "$here/apply-patch-series.sh" "$1" "$qtbase_patch_left_out"
}

build_host() { # SOURCE BUILD HOST
    mkdir -p "$2"
    (cd "$2" && "$1/configure" -prefix "$3" "${host_options[@]}" -- -G Ninja)
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2" --strip
}

# Source file names that the compiler writes into the DLLs (__FILE__ in Qt's messages and
# assertions) are made relative, so that no shipped file carries this machine's build folders.
# The toolchain file does the same for Qt SVG and the program, whose flags Qt's configure does
# not replace.
prefix_maps() { # SOURCE BUILD
    echo "-ffile-prefix-map=$1/= -ffile-prefix-map=$2/="
}

build_qtbase() { # SOURCE BUILD KIT UIA_HEADERS
    mkdir -p "$2"
    (cd "$2" && "$1/configure" -prefix "$3" -qt-host-path "$3/host" "${qtbase_options[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$3/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="$3/host/lib/cmake" -DCMAKE_C_FLAGS="$(prefix_maps "$1" "$2")" \
        -DCMAKE_CXX_FLAGS="-isystem $4 $(prefix_maps "$1" "$2")")
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2" --strip
}

build_qtsvg() { # SOURCE BUILD KIT
    mkdir -p "$2"
    (cd "$2" && "$3/bin/qt-configure-module" "$1")
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2" --strip
}

build_gtest() { # BUILD KIT
    cmake -S /usr/src/googletest -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$2/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$2" \
        -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF -Dgtest_force_shared_crt=ON
    cmake --build "$1" --parallel "$jobs"
    cmake --install "$1" --strip
}

# Qt's Chinese texts of the same version, where the kit's Qt looks for them, as a Qt for Windows
# has them.
install_translations() { # SOURCE KIT
    mkdir -p "$2/translations"
    /usr/lib/qt6/bin/lrelease -silent "$1/translations/qtbase_zh_CN.ts" \
        -qm "$2/translations/qtbase_zh_CN.qm"
}
# kit recipe: end

key=$( {
    x86_64-w64-mingw32-g++-posix --version | head -n1
    g++ --version | head -n1
    cmake --version | head -n1
    dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest \
        qt6-l10n-tools
    cat "$here/mingw-toolchain.cmake" "$here/apply-patch-series.sh"
    sed -n '/^# kit recipe: begin/,/^# kit recipe: end/p' "$here/build-kit.sh"
} | sha256sum | cut -c1-16)
kit=$cache_dir/windows-kit-$key
work=$kit.build
stamp=$kit/.pvcalc-kit-complete

mkdir -p "$cache_dir"
exec 9>"$kit.lock"
flock 9  # another run building the same kit: wait for it, then reuse its result

if [ -f "$stamp" ]; then
    echo "Reusing the Windows kit in $kit"
    echo "$kit" >&3
    exit 0
fi

echo "Building the Windows kit (Qt $qt_version, $jobs jobs) into $kit"
start=$(date +%s)
mkdir -p "$kit" "$work"
# Steps that finished are marked, so that an interrupted build goes on where it stopped; each
# one's time goes into the build's log.
done_step() { [ -f "$work/$1.done" ]; }
step() { # NAME COMMAND...
    done_step "$1" && return 0
    local name=$1 begin=$SECONDS
    shift
    "$@"
    touch "$work/$name.done"
    echo "=== kit step $name: $((SECONDS - begin)) s"
}

download=$work/download
sources() {
    mkdir -p "$download"
    fetch_sources "$download"
    unpack "$download/qt6-base_$qt_version+dfsg.orig.tar.xz" "$work/qtbase-src"
    patch_qtbase "$work/qtbase-src" "$download"/qt6-base_*.debian.tar.xz
    unpack "$download/qt6-svg_$qt_version.orig.tar.xz" "$work/qtsvg-src"
    unpack "$download/qt6-translations_$qt_version.orig.tar.xz" "$work/translations-src"
    mkdir -p "$work/uia"
    tar -xjf "$download"/mingw-w64_*.orig.tar.bz2 -C "$work/uia" --strip-components=3 \
        "${uia_headers[@]/#/mingw-w64-v12.0.0/mingw-w64-headers/include/}"
}
step sources sources

# The kit keeps the toolchain file's absolute path, so it lives inside the kit.
cp "$here/mingw-toolchain.cmake" "$kit/toolchain.cmake"
step host build_host "$work/qtbase-src" "$work/host-build" "$kit/host"
step qtbase build_qtbase "$work/qtbase-src" "$work/qtbase-build" "$kit" "$work/uia"
step qtsvg build_qtsvg "$work/qtsvg-src" "$work/qtsvg-build" "$kit"
step gtest build_gtest "$work/gtest-build" "$kit"
step translations install_translations "$work/translations-src" "$kit"

rm -rf "$work"
echo "Qt $qt_version for MinGW-w64, built $(date -u +%FT%TZ) in $(( $(date +%s) - start )) s" > "$stamp"
echo "Windows kit ready in $kit"
echo "$kit" >&3
