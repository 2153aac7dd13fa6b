#!/usr/bin/env bash
# The installer's end-to-end smoke test under Wine, on the X display in DISPLAY: installs the
# program silently into a fresh prefix, starts it with a host setup in the Wine user's version 7
# host folder, checks that it draws the slices, saves the setup's screens into its document and
# unpacks the version 7 plugins, quits it with Alt+F4, uninstalls silently and checks
# that the program is gone while the user's files stay.
#
#     scripts/windows/smoke-test.sh <build folder>
#
# Every wait is for a condition with a time-out.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(realpath "${1:?"usage: $0 <build folder>"}")
setup="$repo/tests/e2e/setups/three-by-three.xml"
slice_colour='#035180'
timeout=120 # seconds for any one wait

wine_folder="$build/wine-smoke"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer="$build/Torvek-$version-setup.exe"
program_pid=""

fail()
{
    echo "SMOKE TEST FAILED: $*" >&2
    exit 1
}

step() { echo "smoke test: $*"; }

wine_run() { "$here/wine-run.sh" "$wine_folder" "$@"; }

wineserver_in_prefix() { WINEPREFIX="$wine_folder/prefix" timeout "$timeout" wineserver "$@"; }

# Ends whatever still runs in the test's prefix.
cleanup()
{
    if [ -d "$wine_folder/prefix" ]; then
        wineserver_in_prefix -k 2>/dev/null || true
    fi
    [ -z "$program_pid" ] || wait "$program_pid" 2>/dev/null || true
}
trap cleanup EXIT

# wait_until <description> <command...>
wait_until()
{
    local description=$1
    shift
    local deadline=$((SECONDS + timeout))

    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${timeout}s waiting for $description"
        sleep 0.5
    done
}

[ -n "${DISPLAY:-}" ] || fail "no X display (build-windows.sh --test runs this under xvfb-run)"
[ -f "$installer" ] || fail "no installer $installer"

#==============================================================================

step "fresh Wine prefix"
"$here/make-wine-prefix.sh" "$wine_folder"
drive_c="$wine_folder/prefix/drive_c"
user_folder=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
documents="$user_folder/Documents"
install_folder="$drive_c/Program Files/Torvek"
start_menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Torvek.lnk"
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Torvek'

registered() { grep -q "^\[$uninstall_key\]" "$wine_folder/prefix/system.reg"; }

step "silent install of $(basename "$installer")"
wine_run "$installer" /S || fail "the installer ended with status $?"
wineserver_in_prefix -w
[ -f "$install_folder/Torvek.exe" ] || fail "no Torvek.exe in Program Files"
[ -f "$install_folder/torvek-cli.exe" ] || fail "no torvek-cli.exe in Program Files"
[ -f "$start_menu_entry" ] || fail "no Start menu entry"
registered || fail "the uninstaller is not registered"
grep -A 12 "^\[$uninstall_key\]" "$wine_folder/prefix/system.reg" | grep -q "^\"DisplayVersion\"=\"$version\"" \
    || fail "the registered version is not $version"

step "start with a host setup"
install -D -m 644 "$setup" "$documents/Resolume Arena/Preferences/AdvancedOutput.xml"
log="$wine_folder/program.log"
(cd "$user_folder" && exec "$here/wine-run.sh" "$wine_folder" 'C:\Program Files\Torvek\Torvek.exe') >"$log" 2>&1 &
program_pid=$!

running() { kill -0 "$program_pid" 2>/dev/null; }
window() { timeout 20 xdotool search --onlyvisible --name '^Torvek$' 2>/dev/null | head -n 1; }
window_shown() { running || fail "the program ended early: $(tail -n 5 "$log")"; [ -n "$(window)" ]; }
wait_until "the main window" window_shown

# The pixels of the slice colour inside the window.
slice_pixels()
{
    local geometry
    geometry=$(timeout 20 xwininfo -id "$(window)" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { printf "%dx%d+%d+%d", w, h, x, y }')
    timeout 20 import -silent -window root -crop "$geometry" png:- \
        | convert png:- -fill black +opaque "$slice_colour" -fill white -opaque "$slice_colour" \
            -format '%[fx:round(mean*w*h)]' info:
}

# Nine slices of 400 x 200 in a composition of 1920 x 1080 fill a tenth of the canvas at least.
slices_drawn() { [ "$(slice_pixels 2>/dev/null || echo 0)" -gt 20000 ]; }
wait_until "the slices to be drawn in $slice_colour" slices_drawn
step "slices drawn ($(slice_pixels) pixels of $slice_colour)"

# The document that the preferences name, as a Linux path.
document()
{
    local path
    path=$(xmllint --xpath 'string(//lastusedfile/@fullpathname)' "$documents/Torvek/preferences/preferences.xml" 2>/dev/null) || return 0
    [ -z "$path" ] || wine_run winepath -u "$path" 2>/dev/null
}

ids() # <xpath> <file>: the ids that the attributes hold, sorted, one line
{
    xmllint --xpath "$1" "$2" 2>/dev/null | grep -o '"[^"]*"' | tr -d '"' | sort -n | paste -sd ' ' || true
}

expected_screens=$(ids '//Screen/@uniqueId' "$setup")
expected_slices=$(ids '//Slice/@uniqueId' "$setup")

document_holds_setup()
{
    local file
    file=$(document)
    [ -n "$file" ] && [ -f "$file" ] \
        && [ "$(ids '//screens/screen/@uniqueId' "$file")" = "$expected_screens" ] \
        && [ "$(ids '//screens/screen/slice/@uniqueId' "$file")" = "$expected_slices" ]
}
wait_until "the autosaved document to hold the setup's screens" document_holds_setup
step "document $(document) holds screens [$expected_screens] with slices [$expected_slices]"

plugins_unpacked()
{
    local plugin
    for plugin in "$repo"/resources/plugins/WinV7/*.dll; do
        [ -f "$documents/Resolume Arena/Extra Effects/$(basename "$plugin")" ] || return 1
    done
}
wait_until "the version 7 plugins in Extra Effects" plugins_unpacked
step "plugins unpacked into Extra Effects"

step "close the window"
# Alt+F4 as the user presses it. (taskkill without /f would also post its close message to the
# framework's hidden message window, whose default handling destroys that window, so that the
# quit posted through it never arrives.)
timeout 20 xdotool windowfocus --sync "$(window)" || fail "the window does not take the focus"
timeout 20 xdotool key alt+F4
ended() { ! running; }
wait_until "the program to quit" ended
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program quit with status $status: $(tail -n 5 "$log")"
wineserver_in_prefix -w

step "silent uninstall"
wine_run 'C:\Program Files\Torvek\Uninstall.exe' /S || fail "the uninstaller ended with status $?"
# The uninstaller runs from a copy of itself that it starts and leaves running.
wineserver_in_prefix -w
[ ! -e "$install_folder" ] || fail "the program folder is still there: $(ls "$install_folder")"
[ ! -e "$start_menu_entry" ] || fail "the Start menu entry is still there"
! registered || fail "the uninstaller is still registered"
[ -f "$(document)" ] || fail "the user's document is gone"
[ -f "$documents/Torvek/preferences/preferences.xml" ] || fail "the user's preferences are gone"
[ -f "$user_folder/AppData/Roaming/Torvek/achievements.xml" ] || fail "the user's achievements are gone"

echo "smoke: 1 passed, 0 failed"
