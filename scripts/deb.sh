#!/bin/sh
# Builds the Debian package build-deb/corvinta_<version>_<arch>.deb: the program laid out under
# /usr by `cmake --install`, plus its man page, copyright, changelog and control data.
# Usage: scripts/deb.sh   (prints the package's path on standard output, all else on standard error)
set -eu
cd "$(dirname "$0")/.."
exec 3>&1 1>&2
readonly BUILD=build-deb
readonly PACKAGING=packaging/deb

# Writes the machine-readable copyright file: its header, then the text of LICENSE from its
# first paragraph on, each line indented by a blank and each empty line written as " .".
copyright_file() {
    holders=$(sed -n 's/^Copyright (c) //p' LICENSE)
    [ -n "$holders" ] || { echo 'LICENSE has no line "Copyright (c) ..."' >&2 && return 1; }
    sed "s/^Copyright: .*/Copyright: $holders/" "$PACKAGING/copyright.head"
    sed -n '/^Permission is hereby granted/,$p' LICENSE | sed 's/^$/./; s/^/ /'
}

scripts/install-deps.sh run
scripts/need-packages.sh dpkg-dev help2man
# Built as Debian builds its packages: build type None with the distribution's hardening flags.
# The build stamp shows when this copy was built, on purpose: no -Wdate-time.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS | sed 's/-Wdate-time//') $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None -DCORVINTA_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
cmake --build "$BUILD"
# The version lives in CMakeLists.txt; the changelog's newest entry must name the same one.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
logged=$(dpkg-parsechangelog -l "$PACKAGING/changelog" -S Version)
if [ "$version" != "$logged" ]; then
    echo "CMakeLists.txt says version $version, $PACKAGING/changelog says $logged: make them agree" >&2
    exit 1
fi
# The files made from here on carry the changelog's date, so that they do not change between
# builds of the same version.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$PACKAGING/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

root=$BUILD/root
rm -rf "$root"
DESTDIR=$PWD/$root cmake --install "$BUILD" >/dev/null
# Stripped as Debian's own tools strip, without the compiler's notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note \
    "$root/usr/lib/corvinta/corvinta"
docs=$root/usr/share/doc/corvinta
mkdir -p "$docs" "$root/usr/share/man/man1" "$root/usr/share/lintian/overrides" "$root/DEBIAN"
cp "$PACKAGING/lintian-overrides" "$root/usr/share/lintian/overrides/corvinta"
# Debian keeps the licence in the copyright file alone.
rm -f "$docs/LICENSE"
copyright_file >"$docs/copyright"
gzip -9n <"$PACKAGING/changelog" >"$docs/changelog.gz"
man=$root/usr/share/man/man1/corvinta.1
help2man --no-info --include="$PACKAGING/corvinta.h2m" --output="$man" \
    --name="window for the exomizer cruncher and the exobasic BASIC tool" \
    "$root/usr/lib/corvinta/corvinta"
gzip -9n "$man"

# Control data: the libraries that dpkg-shlibdeps finds, and the font packages that the
# build installs for running (named once, in install-deps.sh).
work=$BUILD/control
rm -rf "$work" && mkdir -p "$work/debian"
cp "$PACKAGING/control" "$PACKAGING/changelog" "$work/debian/"
fonts=$(scripts/install-deps.sh --list run | tr ' ' '\n' | grep '^fonts-' | paste -sd, - | sed 's/,/, /g')
(cd "$work" && dpkg-shlibdeps -Tdebian/substvars "$OLDPWD/$root/usr/lib/corvinta/corvinta" &&
    dpkg-gencontrol -Vfont:Depends="$fonts" -Tdebian/substvars -fdebian/files -P"$OLDPWD/$root")
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k2 >DEBIAN/md5sums)

package=$BUILD/corvinta_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package" >&3
