#!/bin/sh
# Installs the Debian packages that building, running and testing corvinta need, when missing.
# Usage: install-deps.sh [--list] run|test   (--list prints the package names instead)
set -eu

listing=""
if [ "${1:-}" = --list ]; then
    listing=1
    shift
fi

# FLTK and the X libraries it calls, whose development files linking FLTK in whole needs.
toolkit_packages="libfltk1.3-dev libxft-dev libxcursor-dev libxext-dev libxfixes-dev libxinerama-dev
libxrender-dev"
run_packages="cmake ninja-build g++ $toolkit_packages fonts-liberation xdg-utils"
test_packages="libgtest-dev xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick shellcheck xclip
strace"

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
