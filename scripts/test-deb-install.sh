#!/bin/sh
# Installs the given corvinta package with apt-get, starts the installed program, purges the
# package again and checks that none of its files is left. Needs root or sudo; refuses to touch
# a corvinta that was installed before. Usage: test-deb-install.sh PACKAGE.deb
set -eu
package=$(realpath "$1")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt_get() {
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@" >/dev/null
}
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

if dpkg-query -W -f='${Status}' corvinta 2>/dev/null | grep -q "ok installed"; then
    echo "corvinta is installed already; the install and removal check leaves it alone: skipped"
    exit 0
fi
listed=$(mktemp)
trap 'rm -f "$listed"' EXIT

apt_get install "$package"
dpkg -L corvinta >"$listed"
for path in /usr/bin/corvinta /usr/lib/corvinta/corvinta /usr/lib/corvinta/exo.bat \
    /usr/share/applications/corvinta.desktop /usr/share/metainfo/corvinta.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/corvinta.png /usr/share/icons/hicolor/scalable/apps/corvinta.svg \
    /usr/share/man/man1/corvinta.1.gz /usr/share/doc/corvinta/copyright; do
    grep -qx "$path" "$listed" || fail "dpkg -L corvinta does not list $path"
    [ -e "$path" ] || fail "$path was not installed"
done

# Started by name from PATH: it answers, and on a display of this check's own it shows its window.
corvinta --version >/dev/null || fail "the installed corvinta --version failed"
if command -v Xvfb >/dev/null; then
    eval "$("$(dirname "$0")/xvfb.sh")"
    corvinta 2>/dev/null &
    program=$!
    tries=0
    until xdotool search --name '^CorVinta$' >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 200 ] || { fail "the installed corvinta showed no window in 10 s" && break; }
        sleep 0.05
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
fi

apt_get purge corvinta
dpkg-query -W -f='${Status}' corvinta 2>/dev/null | grep -q "ok installed" && fail "corvinta is still installed"
# Every file, link and folder of its own is gone; shared folders such as /usr/share may stay.
while read -r path; do
    if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then
        fail "$path was left behind"
    fi
done <"$listed"
for folder in /usr/lib/corvinta /usr/share/doc/corvinta; do
    [ ! -e "$folder" ] || fail "$folder was left behind"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed, started and purged without a trace: $(wc -l <"$listed") paths"
