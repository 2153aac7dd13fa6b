#!/usr/bin/env bash
# The command line needs no display and leaves the user's files alone: torvek-cli checks the
# host's setup and makes its maps and a document from it, refuses a broken file with one line,
# and runs beside an open window, as the window program's --help and --version do.
# shellcheck source=../harness.sh
source "$(dirname "$0")/../harness.sh"

[ -x "$E2E_CLI" ] || e2e_fail "torvek-cli has not been built (pass its path after the program's)"

e2e_make_home "$E2E_SETUPS/three-by-three.xml"
setup="$E2E_HOME/Documents/Resolume Arena/Preferences/AdvancedOutput.xml"
out="$E2E_HOME/out"
mkdir -p "$out"

# headless <command...>: runs the command in the case's home without a display, its output in
# $out/stdout and $out/stderr; prints its exit status.
headless()
{
    local status=0
    (cd "$E2E_HOME" && HOME="$E2E_HOME" env -u DISPLAY "$@") >"$out/stdout" 2>"$out/stderr" || status=$?
    echo "$status"
}

# expect_status <status> <command...>
expect_status()
{
    local expected=$1 status
    shift
    status=$(headless "$@")
    [ "$status" = "$expected" ] || e2e_fail "'$*' ended with $status, expected $expected: $(cat "$out/stderr")"
}

# Every command ran in the home; the program's own folders must not have appeared.
expect_user_files_untouched()
{
    [ ! -e "$E2E_HOME/Documents/Torvek" ] || e2e_fail "the command line made the program's documents folder"
    [ ! -e "$E2E_HOME/.config/Torvek" ] || e2e_fail "the command line made the program's application data"
}

read -r width height <<<"$(e2e_composition_size)"

expect_status 0 "$E2E_CLI" check-setup "$setup"
grep -qx "Composition: $width x $height" "$out/stdout" || e2e_fail "check-setup printed: $(cat "$out/stdout")"
grep -q '^slice ' "$out/stdout" || e2e_fail "check-setup listed no slices"

expect_status 0 "$E2E_CLI" check-setup --json "$setup"
grep -q '"kind": "hostSetup"' "$out/stdout" || e2e_fail "check-setup --json printed: $(cat "$out/stdout")"

expect_status 0 "$E2E_CLI" export-input-map "$setup" "$out/input"
e2e_expect_png "$out/input.png" "$width" "$height"

expect_status 0 "$E2E_CLI" export-document "$setup" "$out/document.xml"
linked=$(xmllint --xpath 'string(/Torvek/screens/@assFile)' "$out/document.xml")
[ "$linked" = "$setup" ] || e2e_fail "the document links [$linked], expected [$setup]"

echo '<ScreenSetup><screens>' >"$out/broken.xml"
expect_status 1 "$E2E_CLI" check-setup "$out/broken.xml"
[ ! -s "$out/stdout" ] && [ "$(wc -l <"$out/stderr")" = 1 ] || e2e_fail "a broken file gave: $(cat "$out/stdout" "$out/stderr")"

expect_status 0 "$E2E_PROGRAM" --version
grep -qE '^Torvek [0-9]+\.[0-9]+\.[0-9]+$' "$out/stdout" || e2e_fail "--version printed: $(cat "$out/stdout")"

expect_user_files_untouched

# Beside the window, which holds the single-instance lock, both still answer at once.
e2e_start
expect_status 0 "$E2E_PROGRAM" --help
grep -q 'check-setup' "$out/stdout" || e2e_fail "--help printed: $(cat "$out/stdout")"
# The demo setup's first screen has an output; its second is hidden and gets no map.
expect_status 0 "$E2E_CLI" export-output-maps "$E2E_SETUPS/../../../resources/demo/AdvancedOutput.xml" "$out/maps"
e2e_expect_png "$out/maps/Main Stage.png" 1920 1080
[ "$(ls "$out/maps")" = "Main Stage.png" ] || e2e_fail "export-output-maps wrote: $(ls "$out/maps")"
e2e_running || e2e_fail "the window ended while the command line ran"
e2e_quit
