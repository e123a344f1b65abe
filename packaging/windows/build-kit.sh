#!/usr/bin/env bash
# Builds the Windows kit: Qt (qtbase + Qt SVG, with Qt's Chinese texts) and GoogleTest
# cross-compiled with MinGW-w64, into a cache folder outside the clone. A kit built from the same
# inputs is reused; any change of the inputs (Qt version, configure options, MinGW version, this
# recipe) gives a new folder.
# Prints the kit's absolute path on stdout, and everything else on stderr.
#
# Environment: PVCALC_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/pvcalc),
#              PVCALC_KIT_JOBS (parallel jobs, default: all cores),
#              PVCALC_THIRD_PARTY_DIR (default: ../shared/third-party beside the clone).
set -euo pipefail
exec 3>&1 1>&2

root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/packaging/windows
source "$root/.ci/setup.sh"
pvcalc_install "${PVCALC_WINDOWS_KIT_PACKAGES[@]}"

cache_dir=${PVCALC_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pvcalc}
third_party=${PVCALC_THIRD_PARTY_DIR:-$root/../shared/third-party}
jobs=${PVCALC_KIT_JOBS:-$(nproc)}

# The host tools (moc, rcc, uic) come from Debian's Qt, so the kit must be that very version.
qt_source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_source_version%%+*}
qtsvg_tarball=$third_party/qtsvg-everywhere-src-$qt_version.tar.xz
[ -f "$qtsvg_tarball" ] || { echo "Qt SVG source not found: $qtsvg_tarball" >&2; exit 1; }

# kit recipe: begin (everything up to "kit recipe: end" is part of the kit's key)
qtbase_options=(-xplatform win32-g++ -qt-host-path /usr -release -shared
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-glib
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg -no-gif
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-tabletevent -no-feature-vulkan -no-feature-zstd)

build_qtbase() { # SOURCE BUILD KIT
    mkdir -p "$2"
    (cd "$2" && "$1/configure" -prefix "$3" "${qtbase_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$3/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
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

# Qt's Chinese texts where the kit's Qt looks for them, as a Qt for Windows has them.
install_translations() { # KIT
    install -D -m 644 /usr/share/qt6/translations/qtbase_zh_CN.qm \
        "$1/translations/qtbase_zh_CN.qm"
}
# kit recipe: end

key=$( {
    echo "qt $qt_source_version"
    sha256sum < "$qtsvg_tarball"
    x86_64-w64-mingw32-g++-posix --version | head -n1
    dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest \
        qt6-translations-l10n
    cat "$here/mingw-toolchain.cmake"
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
# Steps that finished are marked, so that an interrupted build goes on where it stopped.
done_step() { [ -f "$work/$1.done" ]; }
mark_step() { touch "$work/$1.done"; }

if ! done_step source; then
    # Debian's qt6-base source through a private deb-src list; the system's lists stay untouched.
    apt_dir=$work/apt
    rm -rf "$apt_dir" && mkdir -p "$apt_dir/sources/" "$apt_dir/lists/partial" "$work/download"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        > "$apt_dir/sources/debian-src.sources"
    apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
              -o Dir::State::Lists="$apt_dir/lists")
    apt-get "${apt_opts[@]}" update -qq
    (cd "$work/download" && apt-get "${apt_opts[@]}" source --download-only \
        "qt6-base=$qt_source_version")
    # The plain upstream tarball: Debian's patches concern modules and layout not built here.
    rm -rf "$work/qtbase-src" && mkdir -p "$work/qtbase-src"
    tar -xf "$work"/download/qt6-base_*.orig.tar.* -C "$work/qtbase-src" --strip-components=1
    rm -rf "$work/qtsvg-src" && mkdir -p "$work/qtsvg-src"
    tar -xf "$qtsvg_tarball" -C "$work/qtsvg-src" --strip-components=1
    mark_step source
fi

# The kit keeps the toolchain file's absolute path, so it lives inside the kit.
cp "$here/mingw-toolchain.cmake" "$kit/toolchain.cmake"
done_step qtbase || { build_qtbase "$work/qtbase-src" "$work/qtbase-build" "$kit"; mark_step qtbase; }
done_step qtsvg || { build_qtsvg "$work/qtsvg-src" "$work/qtsvg-build" "$kit"; mark_step qtsvg; }
done_step gtest || { build_gtest "$work/gtest-build" "$kit"; mark_step gtest; }
done_step translations || { install_translations "$kit"; mark_step translations; }

rm -rf "$work"
echo "Qt $qt_version for MinGW-w64, built $(date -u +%FT%TZ) in $(( $(date +%s) - start )) s" > "$stamp"
echo "Windows kit ready in $kit"
echo "$kit" >&3
