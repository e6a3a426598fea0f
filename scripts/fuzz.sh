#!/bin/sh
# Builds the fuzzers with clang in build-fuzz/ and runs each for SECONDS (default 5): the
# test command's short run, or a long one with "make fuzz". The corpus grows in
# build-fuzz/corpus/; an input that breaks a property is saved in build-fuzz/artifacts/.
# Usage: fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-5}
scripts/need-packages.sh clang libclang-rt-14-dev cmake ninja-build
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DFUZZ_SECONDS="$seconds" -DCORVINTA_WERROR=ON >/dev/null
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j2
