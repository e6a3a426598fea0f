# The two commands of the README, and a few conveniences.
.PHONY: run test windows build-types screenshot fuzz bench format clean

run:
	scripts/run.sh

test:
	scripts/test.sh

# The Windows program and its zip, cross-built into build-win32/.
windows:
	scripts/windows.sh

# Debug, RelWithDebInfo, Release and MinSizeRel builds with the default settings, in build-<type>/.
build-types:
	scripts/build-types.sh

# Redraws the README's picture of the window (docs/corvinta.png) from the real program.
screenshot:
	scripts/screenshot.sh

# Each fuzzer for ten minutes; the corpus keeps growing in build-fuzz/ from one run to the next.
fuzz:
	scripts/fuzz.sh 600

# Start-up time and memory against a bare Xlib window: medians of 20 starts each.
bench:
	bench/startup.sh

format:
	find app ui commands vcl tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-*
