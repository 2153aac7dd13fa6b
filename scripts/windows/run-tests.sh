#!/usr/bin/env bash
# Runs the Windows build's unit tests under Wine, one at a time in one fresh prefix, and then
# the installer's smoke test; needs the X display in DISPLAY (build-windows.sh --test runs it
# under xvfb-run). The end-to-end cases of tests/e2e drive the Linux program and are left out.
# Tests listed in wine-skipped-tests.txt are not run, and the run names each with its reason.
#
#     scripts/windows/run-tests.sh <build folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?"usage: $0 <build folder>"}")
wine_folder="$build/wine"
skipped_list="$here/wine-skipped-tests.txt"

"$here/make-wine-prefix.sh" "$wine_folder"

# Every test runs in a Wine process of its own: one server kept for the whole suite saves
# starting it again for each.
export WINEPREFIX="$wine_folder/prefix"
HOME="$wine_folder/home" wineserver -p
trap 'timeout 60 wineserver -k || true' EXIT
# The prefix's services start with the first program and run as long as the server: started by
# a test program, they would hold its output open and CTest would wait for them.
"$here/wine-run.sh" "$wine_folder" cmd.exe /c exit </dev/null >/dev/null 2>&1

# Lines of the list: a test's full name, a blank, then the reason.
skipped=$(awk '!/^(#|$)/ { print $1 }' "$skipped_list")
awk '!/^(#|$)/ { name = $1; $1 = ""; printf "skipped under Wine: %s:%s\n", name, $0 }' "$skipped_list"

exclude=(-LE e2e)
if [ -n "$skipped" ]; then
    exclude+=(-E "^($(echo "$skipped" | sed 's/[.]/\\./g' | paste -sd '|'))\$")
fi

ctest --test-dir "$build" "${exclude[@]}" --timeout 60 --parallel 1 --output-on-failure

"$here/smoke-test.sh" "$build"
