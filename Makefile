# The two commands of the README, and a few conveniences.
.PHONY: run test format clean

run:
	scripts/run.sh

test:
	scripts/test.sh

format:
	find app ui commands vcl tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-*
