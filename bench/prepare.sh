# The start shared by the start-up scripts, which source it from the project's root with $1 the
# number of runs: the packages, corvinta built in $BUILD (build/ unless set), the benchmark
# programs in build-bench/, and a private Xvfb that is stopped when the script ends.
# shellcheck shell=sh
# shellcheck disable=SC2034 # read by the scripts that source this
runs=${1:-20}
build=${BUILD:-build}
scripts/install-deps.sh test
scripts/need-packages.sh libxext-dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target corvinta
cmake -S bench -B build-bench -G Ninja >/dev/null
cmake --build build-bench
eval "$(scripts/xvfb.sh)"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
