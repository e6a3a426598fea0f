# shellcheck shell=sh
# What every check script starts with: a scratch folder removed on exit, and fail(), which
# reports a failed check and counts it so that the script can end on the count.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
