#!/bin/sh
# Builds corvinta and runs every test: unit, window and end-to-end, each on a private Xvfb.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The memory check journey runs under valgrind, the dead-key journey sets a keyboard layout, and
# the fuzzers need clang's libFuzzer.
scripts/need-packages.sh valgrind x11-xkb-utils clang libclang-rt-14-dev
# The package and its metadata are checked with Debian's and the desktops' own validators.
scripts/need-packages.sh dpkg-dev help2man lintian appstream desktop-file-utils librsvg2-bin
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINTA_TESTS=ON \
    -DCORVINTA_WERROR=ON >/dev/null
cmake --build build
# Every test that needs X starts a server of its own; none may fall back on a display of the
# desktop or of another test.
env -u DISPLAY ctest --test-dir build --output-on-failure -j2
# A Release build of the program as packagers make it, with warnings not treated as errors (the
# other build types, tests included: make build-types).
scripts/build-types.sh --program-only Release
# The Debian package: lintian, unpacked and run; under CI also installed, started and purged.
scripts/test-deb.sh
# A short bounded run of each fuzzer in its own clang build.
scripts/fuzz.sh
# The unit and window tests again, built with ASan and UBSan.
scripts/sanitize.sh
# The Windows program, cross-built, and its tests under wine on an Xvfb of their own.
scripts/test-windows.sh
