#!/bin/sh
# Cross-builds the Windows program corvinta.exe with mingw-w64 into build-win32/ and packs
# build-win32/corvinta-win32.zip: the program, its two batch files and its documentation.
# Usage: scripts/windows.sh [--tests]   (--tests also builds the test programs)
set -eu
cd "$(dirname "$0")/.."
readonly BUILD=build-win32
readonly PACKAGE=corvinta-win32

# Installs the Debian packages named that are missing (as root, or through sudo).
install_missing() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    # shellcheck disable=SC2086 # the package list is meant to split into words
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix imagemagick
[ "$tests" = OFF ] || install_missing googletest
toolchain=""
[ -f "$BUILD/CMakeCache.txt" ] || toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
cmake -S . -B "$BUILD" -G Ninja $toolchain -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVINTA_TESTS="$tests" >/dev/null
cmake --build "$BUILD"

# The package holds a stripped copy of the program beside what ships with it.
stage="$BUILD/$PACKAGE"
rm -rf "$stage" "$BUILD/$PACKAGE.zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/corvinta.exe" "$BUILD/bin/corvinta.exe"
cp dist/win32/exo.bat dist/win32/exob.bat "$stage/"
# The documentation's Windows edition, with the line ends that every Windows editor reads.
sed 's/\r*$/\r/' dist/win32/corvinta.txt >"$stage/corvinta.txt"
(cd "$stage" && cmake -E tar cf "../$PACKAGE.zip" --format=zip corvinta.exe exo.bat exob.bat corvinta.txt)
echo "Built $BUILD/bin/corvinta.exe; the package is $BUILD/$PACKAGE.zip"
