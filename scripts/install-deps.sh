#!/bin/sh
# Installs the Debian packages that building, running and testing corvinta need, when missing.
# Usage: install-deps.sh [--list] run|test   (--list prints the package names instead)
set -eu

listing=""
if [ "${1:-}" = --list ]; then
    listing=1
    shift
fi

run_packages="cmake ninja-build g++ libfltk1.3-dev libxft-dev fonts-liberation xdg-utils"
test_packages="libgtest-dev xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick shellcheck xclip"

case "${1:-test}" in
run) wanted=$run_packages ;;
test) wanted="$run_packages $test_packages" ;;
*) echo "usage: $0 [--list] run|test" >&2; exit 2 ;;
esac
if [ -n "$listing" ]; then
    echo "$wanted"
    exit 0
fi
# shellcheck disable=SC2086 # the package list is meant to split into words
exec "$(dirname "$0")/need-packages.sh" $wanted
