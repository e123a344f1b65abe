# Shared set-up of ./run, ./test and .ci/run: install the Debian packages that are missing,
# then configure and build into build/. Sourced, not run.

# The faces the windows are drawn in on Linux, and in the Windows tests under Wine.
PVCALC_FONT_PACKAGES=(fonts-arphic-uming fonts-arphic-ukai fonts-noto-cjk fonts-dejavu-core)
# What building and running the program needs.
PVCALC_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev "${PVCALC_FONT_PACKAGES[@]}"
    qt6-translations-l10n)
# What configuring the whole tree finds, the tests and benchmarks included, so that ./run and
# ./test share one build folder with one configuration.
PVCALC_CONFIGURE_PACKAGES=(libgtest-dev libbenchmark-dev libx11-dev libxdamage-dev xvfb xauth
    dbus-daemon)
# What running the test suite needs on top.
PVCALC_TEST_PACKAGES=("${PVCALC_CONFIGURE_PACKAGES[@]}" desktop-file-utils appstream
    g++-mingw-w64-x86-64-posix wine wine64
    xclip xdotool python3 orca speech-dispatcher openbox x11-utils at-spi2-core python3-pyatspi patch
    libreoffice-calc libreoffice-writer python3-uno locales poppler-utils)
# What .ci/run needs to build the Debian package and watch the installed program start.
PVCALC_PACKAGING_PACKAGES=(dpkg-dev xvfb xauth xdotool x11-utils dbus-daemon)
# What the Windows kit needs (packaging/windows/build-kit.sh), and the Windows release on top.
PVCALC_WINDOWS_KIT_PACKAGES=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix qt6-l10n-tools
    googletest xz-utils bzip2 patch)
# The icon maker runs on the build machine, on Debian's Qt.
PVCALC_WINDOWS_PACKAGES=("${PVCALC_WINDOWS_KIT_PACKAGES[@]}" qt6-base-dev qt6-svg-dev nsis zip
    libxml2-utils wine wine64 xvfb xauth python3)
# What the Windows build's tests under Wine need (tests/windows/).
PVCALC_WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xauth xdotool xclip locales python3 poppler-utils
    "${PVCALC_FONT_PACKAGES[@]}")
# What .ci/run needs to build and run the fuzzers.
PVCALC_CI_PACKAGES=(clang libclang-rt-14-dev)

pvcalc_missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' \
            || printf '%s\n' "$pkg"
    done
}

pvcalc_install() {
    local missing
    mapfile -t missing < <(pvcalc_missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local apt=(apt-get install -y --no-install-recommends "${missing[@]}")
    local as=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            as=(sudo)
        else
            echo "Missing Debian packages. Install them as root, then run this again:" >&2
            echo "  apt-get update && ${apt[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}"
}

# pvcalc_build PRESET [BUILD ARGS...]: configure and build with a preset of CMakePresets.json
# ("default" builds into build/); "--target pvcalc" builds only the program.
pvcalc_build() {
    local preset=$1
    shift
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$@"
}
