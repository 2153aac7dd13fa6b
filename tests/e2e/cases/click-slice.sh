#!/usr/bin/env bash
# A click on a slice lights it in the first step of the first sequence, and the automatic save
# writes it into the document.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_start "$E2E_SETUPS/three-by-three.xml"
e2e_click_slice 105
e2e_expect_step 0 0 105
e2e_quit
