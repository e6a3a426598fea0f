#!/bin/sh
# The zip that Windows users unpack: one folder corvinta/ with everything that belongs beside the
# program, the licence and the run-time notices, and the copyright in the program's version
# information.
# Usage: package_check.sh BUILD_DIR   (after scripts/windows.sh has packed BUILD_DIR's zip)
set -eu
build=$1
zip=$build/corvinta-windows-x64.zip
# shellcheck source=tests/support/checks.sh
. "$(dirname "$0")/../support/checks.sh"

[ -f "$zip" ] || { echo "FAIL: $zip is missing; scripts/windows.sh packs it"; exit 1; }
(cd "$scratch" && cmake -E tar xf "$zip")
outside=$(cd "$scratch" && find . -mindepth 1 -maxdepth 1 ! -name corvinta)
[ -z "$outside" ] || fail "the zip holds more than the folder corvinta/: $outside"
[ -d "$scratch/corvinta" ] || fail "the zip has no folder corvinta/"
folder=$scratch/corvinta
for file in corvinta.exe exo.bat exob.bat corvinta.txt LICENSE.txt WINPTHREADS-LICENSE.txt; do
    [ -s "$folder/$file" ] || fail "the zip lacks $file"
done
for text in corvinta.txt LICENSE.txt WINPTHREADS-LICENSE.txt; do
    [ -f "$folder/$text" ] || continue
    [ "$(grep -c "$(printf '\r')\$" "$folder/$text")" -eq "$(wc -l <"$folder/$text")" ] ||
        fail "$text does not end every line with CR LF"
done
grep -q "MIT License" "$folder/LICENSE.txt" 2>/dev/null || fail "LICENSE.txt is not the MIT licence"
grep -q "LICENSE.txt" "$folder/corvinta.txt" 2>/dev/null || fail "corvinta.txt names no licence"
grep -q "mingw-w64 project" "$folder/WINPTHREADS-LICENSE.txt" 2>/dev/null ||
    fail "WINPTHREADS-LICENSE.txt lacks the winpthreads notice"
# The version information holds its texts in UTF-16.
resource=$(strings -e l "$folder/corvinta.exe")
for value in CompanyName LegalCopyright "the corvinta authors"; do
    echo "$resource" | grep -q "$value" || fail "the version information lacks '$value'"
done

[ "$failures" -eq 0 ] || exit 1
echo "the Windows package is complete"
