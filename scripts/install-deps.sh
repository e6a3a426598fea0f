#!/bin/sh
# Installs the Debian packages that building, running and testing corvinta need, when missing.
# Usage: install-deps.sh run|test
set -eu

run_packages="cmake ninja-build g++ libfltk1.3-dev fonts-liberation xdg-utils"
test_packages="libgtest-dev xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick shellcheck xclip"

case "${1:-test}" in
run) wanted=$run_packages ;;
test) wanted="$run_packages $test_packages" ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "These Debian packages are missing:$missing; install them as root." >&2
    exit 1
fi
# shellcheck disable=SC2086 # the package list is meant to split into words
$sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
