#!/usr/bin/env bash
# Exporting the input map through the File menu and its file chooser writes a PNG image of the
# composition's size; a name given without the extension gets ".png".
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_start "$E2E_SETUPS/three-by-three.xml"
e2e_menu_item 0 4 # File, Export Inputmap
e2e_answer_file_chooser '^Export Pixelmap as' "$E2E_HOME/pixelmap"

read -r width height <<<"$(e2e_composition_size)"
e2e_expect_png "$E2E_HOME/pixelmap.png" "$width" "$height"
e2e_quit
