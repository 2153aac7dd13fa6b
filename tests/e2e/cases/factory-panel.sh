#!/usr/bin/env bash
# Opening the factory panel on the empty first sequence generates its steps at once with the
# default pattern: one step per cell of the three by three grid, walking the rows.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_start "$E2E_SETUPS/three-by-three.xml"
e2e_click_factory_header
e2e_expect_last_step 0 8
e2e_expect_step 0 0 101
e2e_expect_step 0 4 105
e2e_expect_step 0 8 109
e2e_quit
