#!/bin/sh
# Builds the unit and window tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs them. The window tests start an X server of their own.
set -eu
cd "$(dirname "$0")/.."

sanitizers="-fsanitize=address,undefined"
# -O0 builds fastest and hides nothing from the sanitizers. GCC's maybe-uninitialized analysis
# raises false alarms inside libstdc++'s <regex> once the sanitizers instrument it; the plain
# build keeps that warning.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-maybe-uninitialized" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCORVINTA_WERROR=ON >/dev/null
cmake --build build-asan --target commands_tests window_tests

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS="suppressions=$PWD/tests/memcheck/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

CORVINTA_TEST_XVFB=$PWD/scripts/xvfb.sh
export CORVINTA_TEST_XVFB
echo "Unit tests under ASan and UBSan"
build-asan/tests/bin/commands_tests --gtest_brief=1
echo "Window tests under ASan and UBSan"
build-asan/tests/bin/window_tests --gtest_brief=1
