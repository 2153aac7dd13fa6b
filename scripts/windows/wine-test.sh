#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs a test program under Wine (wine-run.sh) after
# putting back the Wine users' folders as make-wine-prefix.sh made them, so that every test
# starts from the same state however the tests before it ended, as each starts in a home of its
# own on Linux.
#
#     scripts/windows/wine-test.sh <wine folder> <program.exe> [arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath "${1:?"usage: $0 <wine folder> <program> [arguments...]"}")
users="$folder/prefix/drive_c/users"

rm -rf "$users"
cp -a "$folder/pristine-users" "$users"

exec "$here/wine-run.sh" "$@"
