#!/usr/bin/env bash
# Ctrl+Z takes a slice click back, and the saved document no longer holds the slice;
# Ctrl+Shift+Z makes the click again.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_start "$E2E_SETUPS/three-by-three.xml"
e2e_click_slice 104
e2e_expect_step 0 0 104
e2e_click_slice 105
e2e_expect_step 0 0 104 105
e2e_key ctrl+z
e2e_expect_step 0 0 104
e2e_key ctrl+shift+z
e2e_expect_step 0 0 104 105
e2e_quit
