# The two commands of the README, and a few conveniences.
.PHONY: run test check deb windows build-types screenshot fuzz bench bench-runs format clean

run:
	scripts/run.sh

test:
	scripts/test.sh

# The unit and window tests, in about a minute: build/ as make test configures it, built again
# where the sources changed. Tests that need X start a server of their own.
check:
	grep -qs '^CORVINTA_TESTS:BOOL=ON' build/CMakeCache.txt || cmake -S . -B build -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINTA_TESTS=ON -DCORVINTA_WERROR=ON >/dev/null
	cmake --build build -j2
	env -u DISPLAY ctest --test-dir build -L '^(unit|window)$$' -j2 --output-on-failure

# The Debian package build-deb/corvinta_<version>_<arch>.deb.
deb:
	scripts/deb.sh

# The Windows program and its zip, cross-built into build-win32/.
windows:
	scripts/windows.sh

# Debug, RelWithDebInfo, Release and MinSizeRel builds with the default settings, in build-<type>/.
build-types:
	scripts/build-types.sh

# Redraws the README's picture of the window (docs/screenshot.png) from the real program.
screenshot:
	scripts/screenshot.sh

# Each fuzzer for ten minutes; the corpus keeps growing in build-fuzz/ from one run to the next.
fuzz:
	scripts/fuzz.sh 600

# First frame and peak memory of corvinta against plain FLTK showing the same controls: medians
# of 20 starts each, in turns.
bench:
	bench/startup.sh

# Resident memory over 1,000 run flows (a tool that exits at once), after the 1st, 10th, 100th
# and 1,000th.
bench-runs:
	bench/runs.sh

format:
	find app ui commands vcl tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-*
