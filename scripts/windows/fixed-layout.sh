#!/usr/bin/env bash
# Runs a command with the address space laid out the same on every start. With the kernel's
# randomised layout, about one start of a thousand under Wine 8 fails at once, before the
# program runs ("failed to map the shared user data"), and a test seems to fail with no output.
# Where the kernel refuses to turn the randomisation off, the command runs as it is.
#
#     scripts/windows/fixed-layout.sh <command> [arguments...]
set -euo pipefail

if setarch -R true 2>/dev/null; then
    exec setarch -R "$@"
fi

exec "$@"
