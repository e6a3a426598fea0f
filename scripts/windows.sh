#!/bin/sh
# Cross-builds the Windows program corvinta.exe with mingw-w64 into build-win32/ and packs
# build-win32/corvinta-windows-x64.zip: one folder corvinta/ holding the program, its two batch
# files, its documentation and the licence notices.
# Usage: scripts/windows.sh [--tests]   (--tests also builds the test programs)
set -eu
cd "$(dirname "$0")/.."
readonly BUILD=build-win32
readonly PACKAGE=corvinta-windows-x64
# The folder that the zip unpacks into, so that its files never land loose among others.
readonly FOLDER=corvinta

# A test build stops on any warning; the zip for users is built however its compiler warns.
tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON
scripts/need-packages.sh cmake ninja-build g++-mingw-w64-x86-64-posix imagemagick
[ "$tests" = OFF ] || scripts/need-packages.sh googletest
toolchain=""
[ -f "$BUILD/CMakeCache.txt" ] || toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
cmake -S . -B "$BUILD" -G Ninja $toolchain -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVINTA_TESTS="$tests" -DCORVINTA_WERROR="$tests" >/dev/null
cmake --build "$BUILD"

# The package holds a stripped copy of the program beside what ships with it.
contents="$BUILD/$PACKAGE"
stage="$contents/$FOLDER"
rm -rf "$contents" "$contents.zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/corvinta.exe" "$BUILD/bin/corvinta.exe"
# The build placed the batch files and the documentation's Windows edition beside the program.
cp "$BUILD/bin/exo.bat" "$BUILD/bin/exob.bat" "$BUILD/bin/corvinta.txt" "$stage/"
# The licence, and the notices of the run-time library linked into the program, with the line
# ends that every Windows editor reads.
sed 's/\r*$/\r/' LICENSE >"$stage/LICENSE.txt"
sed 's/\r*$/\r/' dist/win32/WINPTHREADS-LICENSE.txt >"$stage/WINPTHREADS-LICENSE.txt"
(cd "$contents" && cmake -E tar cf "../$PACKAGE.zip" --format=zip "$FOLDER")
echo "Built $BUILD/bin/corvinta.exe; the package is $BUILD/$PACKAGE.zip"
