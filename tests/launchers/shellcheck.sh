#!/bin/sh
# Lints the given shell scripts; reports "skipped" (status 77) where shellcheck is not installed.
if ! command -v shellcheck >/dev/null 2>&1; then
    echo "shellcheck is not installed: skipped"
    exit 77
fi
exec shellcheck "$@"
