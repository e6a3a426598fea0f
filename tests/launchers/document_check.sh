#!/bin/sh
# The documentation's one source makes two editions: shared lines in both, marked lines in
# their own edition only, notes in neither, CR LF line ends in the Windows one; a source with a
# broken marking stops the build instead of shipping half a text.
# Usage: document_check.sh CMAKE MAKE_DOCUMENT_SCRIPT
cmake=$1 script=$2
# shellcheck source=tests/support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
make_edition() { # source, edition → scratch/edition.txt
    "$cmake" -DSOURCE="$1" -DEDITION="$2" -DDESTINATION="$scratch/$2.txt" -P "$script" \
        >"$scratch/log" 2>&1
}

printf '%s\n' '## a note for editors' 'both; with a semicolon' '[linux]' 'linux only' \
    '[windows]' 'windows only' '[end]' '' 'both again' >"$scratch/source"
make_edition "$scratch/source" linux || fail "the linux edition failed: $(cat "$scratch/log")"
make_edition "$scratch/source" windows || fail "the windows edition failed: $(cat "$scratch/log")"
[ "$(cat "$scratch/linux.txt")" = "$(printf 'both; with a semicolon\nlinux only\n\nboth again')" ] ||
    fail "the linux edition reads: $(cat "$scratch/linux.txt")"
[ "$(cat "$scratch/windows.txt")" = "$(printf 'both; with a semicolon\r\nwindows only\r\n\r\nboth again\r')" ] ||
    fail "the windows edition reads: $(od -c "$scratch/windows.txt")"

for broken in '[linux]|no end' 'text|[end]' '[macos]|text|[end]'; do
    echo "$broken" | tr '|' '\n' >"$scratch/broken"
    ! make_edition "$scratch/broken" linux || fail "a source with '$broken' made an edition"
done

[ "$failures" -eq 0 ] || exit 1
echo "both editions come out as marked"
