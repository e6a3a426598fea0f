#!/bin/sh
# Starts the BASIC tool exobasic from PATH with the window's arguments, unchanged.
# The name ends in .bat because the window's tool path field points at this file.

if ! command -v exobasic >/dev/null 2>&1; then
    echo 'exob.bat: exobasic is not installed (not found on PATH); install it, or use "browse" on the Exobasic page to point the exobasic path field at the tool.' >&2
    exit 127
fi
exec exobasic "$@"
