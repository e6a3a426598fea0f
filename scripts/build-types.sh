#!/bin/sh
# Builds the program and its tests as a user or a packager does, with the default settings
# (warnings are not errors), in each build type named (all four by default), each in
# build-<type>/. Fails when a build fails or when warnings would stop it; prints the warnings.
# With --program-only the tests are left out, as a packager builds.
# Usage: build-types.sh [--program-only] [Debug|RelWithDebInfo|Release|MinSizeRel]...
set -eu
cd "$(dirname "$0")/.."
tests=ON
if [ "${1:-}" = --program-only ]; then
    tests=OFF
    shift
fi
[ $# -gt 0 ] || set -- Debug RelWithDebInfo Release MinSizeRel
for type in "$@"; do
    build=build-$(echo "$type" | tr '[:upper:]' '[:lower:]')
    # -U forgets an earlier run's choice, so that the option's default is what is built.
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCORVINTA_TESTS=$tests \
        -UCORVINTA_WERROR >/dev/null
    if grep -q -- "-Werror" "$build/compile_commands.json"; then
        echo "FAIL: a $type build treats warnings as errors by default" >&2
        exit 1
    fi
    log=$build/build-types.log
    if ! cmake --build "$build" >"$log" 2>&1; then
        cat "$log" >&2
        echo "FAIL: the $type build failed" >&2
        exit 1
    fi
    warnings=$(grep -c "warning:" "$log" || true)
    grep -A3 "warning:" "$log" || true
    echo "$type: built in $build/ with $warnings warnings"
done
