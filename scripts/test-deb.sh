#!/bin/sh
# Checks the Debian package that scripts/deb.sh builds: lintian finds no error, and unpacked it
# answers --version and its launchers start stand-in tools. With CI=true (as root, or with sudo)
# it is also installed with apt-get, started, and purged again, leaving none of its files.
set -eu
cd "$(dirname "$0")/.."
scripts/need-packages.sh lintian
package=$(scripts/deb.sh)
version=$(dpkg-deb -f "$package" Version)
# shellcheck source=tests/support/checks.sh
. tests/support/checks.sh

# Lintian's warnings and errors are shown; only an error fails the check.
echo "lintian $package:"
lintian --display-level '>=warning' --fail-on error "$package" || fail "lintian reports an error"

depends=$(dpkg-deb -f "$package" Depends)
# FLTK is linked in; the X libraries it calls are what the package depends on.
for wanted in libx11-6 libxft2 xdg-utils $(scripts/install-deps.sh --list run | tr ' ' '\n' | grep '^fonts-'); do
    case ", $depends" in *", $wanted"[\ ,]* | *", $wanted") ;; *) fail "Depends lacks $wanted: $depends" ;; esac
done

# Unpacked anywhere, the program runs through its /usr/bin link.
dpkg -x "$package" "$scratch/root"
answer=$("$scratch/root/usr/bin/corvinta" --version) || fail "corvinta --version failed"
case $answer in *"$version"*) ;; *) fail "corvinta --version says \"$answer\", not version $version" ;; esac

# Each launcher starts its tool from PATH with the window's arguments unchanged: stand-ins
# record what they receive (the cruncher's prints the 1.1.x usage when started bare, as the
# launcher asks it to tell its generation).
mkdir "$scratch/tools"
for tool in exomizer exobasic; do
    cat >"$scratch/tools/$tool" <<'STANDIN'
#!/bin/sh
[ $# -gt 0 ] || { echo '  -s <address> adds basic-line and decruncher'; exit 1; }
printf '%s\n' "$@" >"$RECORD"
STANDIN
    chmod +x "$scratch/tools/$tool"
done
check_launcher() { # launcher, arguments...
    launcher=$1
    shift
    PATH="$scratch/tools:$PATH" RECORD="$scratch/record" "$scratch/root/usr/lib/corvinta/$launcher" "$@" ||
        fail "$launcher ended with status $?"
    [ "$(printf '%s\n' "$@")" = "$(cat "$scratch/record" 2>/dev/null)" ] ||
        fail "$launcher passed on \"$(cat "$scratch/record" 2>/dev/null)\" for \"$*\""
    rm -f "$scratch/record"
}
check_launcher exo.bat -ssys -o "game out.prg" game.prg
check_launcher exob.bat -r game.prg

[ "${CI:-}" != true ] || scripts/test-deb-install.sh "$package"

[ "$failures" -eq 0 ] || exit 1
echo "the package $package checks out"
