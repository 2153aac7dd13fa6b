#!/usr/bin/env bash
# The Right arrow moves on to the next step: a slice clicked after it lights in step 1, while
# step 0 keeps what was clicked before.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_start "$E2E_SETUPS/three-by-three.xml"
e2e_click_slice 104
e2e_expect_step 0 0 104
e2e_key Right
e2e_click_slice 105
e2e_expect_step 0 1 105
e2e_expect_step 0 0 104
e2e_quit
