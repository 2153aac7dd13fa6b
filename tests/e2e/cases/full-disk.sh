#!/usr/bin/env bash
# With the file system of the program's folder full, a click leaves the saved document as it
# was, well-formed, and the window tells that the save failed; once there is room again, the
# program's next try saves the click.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_make_home "$E2E_SETUPS/three-by-three.xml"
folder="$E2E_HOME/Documents/Torvek"
e2e_mount_small_folder "$folder" 256k || e2e_skip "mounting a small file system needs the right to mount (root on Linux)"

e2e_start
e2e_click_slice 105
e2e_expect_step 0 0 105

document=$(e2e_document)
saved=$(cksum <"$document")
e2e_fill_file_system "$folder"

e2e_click_slice 106

# The save bar's orange edge: a few hundred pixels of the palette's orange below the menu bar.
bar_shows() { [ "$(e2e_window_colour_count FF920B 90)" -gt 300 ]; }
e2e_wait_until "the window to show that the save failed" bar_shows

[ "$(cksum <"$document")" = "$saved" ] || e2e_fail "the document on disk changed after the failed save"
xmllint --noout "$document" || e2e_fail "the document on disk is no longer well-formed"

e2e_free_file_system "$folder"
e2e_expect_step 0 0 105 106
bar_gone() { ! bar_shows; }
e2e_wait_until "the warning to go" bar_gone
e2e_quit
