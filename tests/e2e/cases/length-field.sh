#!/usr/bin/env bash
# Typing a length into the sequencer's length field makes the sequence that long, which the
# saved document keeps as the sequence's last step index.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

e2e_start "$E2E_SETUPS/three-by-three.xml"
e2e_click_sequencer 175 50
e2e_type 8
e2e_key Return
e2e_expect_last_step 0 7
e2e_quit
