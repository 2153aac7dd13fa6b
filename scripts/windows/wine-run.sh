#!/usr/bin/env bash
# Runs a Windows program under Wine in a test prefix (made by make-wine-prefix.sh); CTest uses it
# as the cross build's emulator. Wine's own files and its Linux home stay inside that folder, so
# nothing is written into the real home.
#
#     scripts/windows/wine-run.sh <wine folder> <program.exe> [arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath "${1:?"usage: $0 <wine folder> <program> [arguments...]"}")
shift

[ -d "$folder/prefix" ] || { echo "No Wine prefix in $folder: run scripts/windows/make-wine-prefix.sh $folder" >&2; exit 1; }

export WINEPREFIX="$folder/prefix" HOME="$folder/home"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
exec "$here/fixed-layout.sh" wine "$@"
