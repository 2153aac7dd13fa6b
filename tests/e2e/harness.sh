# shellcheck shell=bash
# Steps for end-to-end cases: each case starts the built program in a home of its own, drives
# it through the X display with xdotool and reads what it saved. A case is a script in cases/,
# run by CTest with the program's path and the command line's (torvek-cli) as its arguments:
#
#     source "$(dirname "$0")/../harness.sh"
#     e2e_start "$E2E_SETUPS/three-by-three.xml"
#     e2e_click_slice 105
#     e2e_expect_step 0 0 105
#     e2e_quit
#
# Everything waits for a condition with a generous time-out, never for a fixed time alone: the
# machine may be loaded. The program is single-instance across the whole machine, so cases run
# one at a time, and the harness always ends the program it started, also when a step fails.

set -euo pipefail

E2E_PROGRAM=$(realpath -m "${1:?"usage: $0 <path of the built program> [<path of the built torvek-cli>]"}")
# shellcheck disable=SC2034 # for the cases
E2E_CLI=${2:+$(realpath -m "$2")}
# shellcheck disable=SC2034 # for the cases
E2E_SETUPS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/setups"

E2E_TIMEOUT=60 # seconds for any one wait
E2E_PID=""
E2E_HOME=""
E2E_SETUP=""
E2E_LOG=""
E2E_MOUNTS=()

e2e_fail()
{
    echo "FAILED: $*" >&2

    if [ -n "$E2E_LOG" ] && [ -s "$E2E_LOG" ]; then
        echo "--- program output (last lines) ---" >&2
        tail -n 20 "$E2E_LOG" >&2
    fi

    exit 1
}

e2e_running()
{
    [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null
}

e2e_ended()
{
    ! e2e_running
}

# Ends the program if it still runs and removes the case's home.
e2e_cleanup()
{
    if e2e_running; then
        kill -INT "$E2E_PID" 2>/dev/null || true

        for _ in $(seq 1 100); do
            e2e_running || break
            sleep 0.1
        done

        if e2e_running; then
            kill -KILL "$E2E_PID" 2>/dev/null || true
        fi

        wait "$E2E_PID" 2>/dev/null || true
    fi

    if [ -n "$E2E_HOME" ]; then
        for mount in "${E2E_MOUNTS[@]}"; do
            umount "$mount" 2>/dev/null || true
        done

        rm -rf "$E2E_HOME"
    fi

    return 0
}

# e2e_skip <reason>: ends the case as skipped; CTest reports the reason.
e2e_skip()
{
    echo "SKIPPED: $*"
    exit 77
}

trap e2e_cleanup EXIT

# e2e_wait_until <description> <command...>: runs the command until it succeeds.
e2e_wait_until()
{
    local description=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT))

    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for $description"
        sleep 0.2
    done
}

for tool in xdotool xwininfo xmllint; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done

# The X tools wait on the server; on a starved machine a call must not hang the case for good.
xdotool() { timeout 20 xdotool "$@"; }
xwininfo() { timeout 20 xwininfo "$@"; }

[ -n "${DISPLAY:-}" ] || e2e_fail "no X display (run the tests under xvfb-run, as test.sh does)"
[ -x "$E2E_PROGRAM" ] || e2e_fail "the program $E2E_PROGRAM has not been built"

#==============================================================================
# Starting and ending

# The program's main window, once it is on screen; nothing when it is not.
e2e_window()
{
    xdotool search --onlyvisible --name '^Torvek$' 2>/dev/null | head -n 1
}

e2e_window_shown()
{
    [ -n "$(e2e_window)" ]
}

# True once the same window has been on screen, with a readable geometry, for two seconds: a
# window that the framework replaces while it starts up may show briefly, and the program takes
# the keyboard focus for its main content a second after it started, which a click into a
# field before that would lose.
e2e_window_settled()
{
    local window
    window=$(e2e_window)
    [ -n "$window" ] && xwininfo -id "$window" >/dev/null 2>&1 || { E2E_SEEN_WINDOW=""; return 1; }

    if [ "$window" != "${E2E_SEEN_WINDOW:-}" ]; then
        E2E_SEEN_WINDOW=$window
        E2E_SEEN_SINCE=$SECONDS
        return 1
    fi

    [ $((SECONDS - E2E_SEEN_SINCE)) -ge 2 ]
}

# e2e_make_home <setup file> [host version 6 or 7]: a fresh home whose host folder uses the
# setup. e2e_start makes one when no case made it before.
e2e_make_home()
{
    E2E_SETUP=$1
    local version=${2:-7}
    local hostFolder="Resolume Arena"
    [ "$version" = 6 ] && hostFolder="Resolume Arena 6"

    E2E_HOME=$(mktemp -d -t torvek-e2e.XXXXXX)
    E2E_LOG="$E2E_HOME/program.log"
    mkdir -p "$E2E_HOME/Documents/$hostFolder/Preferences"
    cp "$E2E_SETUP" "$E2E_HOME/Documents/$hostFolder/Preferences/AdvancedOutput.xml"
}

# e2e_mount_small_folder <folder> <size>: puts an empty file system of the size (as mount takes
# it: 256k) at the folder of the home; fails where the case may not mount.
e2e_mount_small_folder()
{
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null || return 1
    E2E_MOUNTS+=("$1")
}

# e2e_fill_file_system <folder>: takes all the free space of the folder's file system.
e2e_fill_file_system()
{
    dd if=/dev/zero of="$1/filler" bs=1k >/dev/null 2>&1 || true
}

e2e_free_file_system()
{
    rm -f "$1/filler"
}

# e2e_start [setup file] [host version 6 or 7]: starts the program in a fresh home whose host
# folder uses the setup (or in the home e2e_make_home made), and waits until its window is on
# screen.
e2e_start()
{
    [ -n "$E2E_HOME" ] || e2e_make_home "$@"

    local deadline=$((SECONDS + E2E_TIMEOUT)) waited=no

    # A second instance quits at once, quietly and successfully: while another run holds the
    # machine-wide instance lock, try again until it is free.
    while :; do
        (cd "$E2E_HOME" && HOME="$E2E_HOME" exec "$E2E_PROGRAM") >"$E2E_LOG" 2>&1 &
        E2E_PID=$!

        until e2e_window_shown || e2e_ended; do
            [ "$SECONDS" -lt "$deadline" ] || e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for the window"
            sleep 0.2
        done

        if e2e_window_shown; then
            e2e_wait_until "the window to settle" e2e_window_settled
            # The first save follows the start's work (the setup linked, the views built): a
            # click before it may reach a window that is not yet laid out, on a slow machine.
            e2e_wait_until "the first save of the document" e2e_document_saved
            return 0
        fi

        local status=0
        wait "$E2E_PID" || status=$?
        E2E_PID=""
        # 141: the other instance ended while this one told it of the start (SIGPIPE).
        [ "$status" -eq 0 ] || [ "$status" -eq 141 ] \
            || e2e_fail "the program ended with status $status before showing its window"
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "another instance of the program kept running for ${E2E_TIMEOUT}s"
        [ "$waited" = yes ] || echo "another instance of the program is running; waiting for it to end" >&2
        waited=yes
        sleep 1
    done
}

# Quits the program as the system does (it turns SIGINT into a quit), and waits until it ended.
e2e_quit()
{
    kill -INT "$E2E_PID"
    e2e_wait_until "the program to quit" e2e_ended

    local status=0
    wait "$E2E_PID" || status=$?
    E2E_PID=""
    [ "$status" -eq 0 ] || e2e_fail "the program quit with status $status"
}

#==============================================================================
# Pointer and keys

# Prints the window's left, top, width and height on the screen.
e2e_window_geometry()
{
    e2e_geometry "$(e2e_window)"
}

# Prints the composition size that the setup file gives, 1920 x 1080 for what it does not.
e2e_composition_size()
{
    local width height
    width=$(xmllint --xpath 'string(//CurrentCompositionTextureSize/@width)' "$E2E_SETUP" 2>/dev/null || true)
    height=$(xmllint --xpath 'string(//CurrentCompositionTextureSize/@height)' "$E2E_SETUP" 2>/dev/null || true)
    echo "${width:-1920} ${height:-1080}"
}

# e2e_composition_to_screen <x> <y>: prints where a point of the composition shows on screen.
# The canvas fits the window: the composition, with a margin of 100 on every side, is centred
# in the window and scaled to three quarters of the window's width.
e2e_composition_to_screen()
{
    awk -v px="$1" -v py="$2" -v geometry="$(e2e_window_geometry)" -v size="$(e2e_composition_size)" '
        function round(v) { return int(v + 0.5) }
        BEGIN {
            split(geometry, g, " "); split(size, c, " ")
            canvasWidth = c[1] + 200; canvasHeight = c[2] + 200
            scale = g[3] / canvasWidth * 0.75
            x = round(g[3] * 0.5) + scale * (px + 100 - int(canvasWidth / 2))
            y = round(g[4] * 0.5) + scale * (py + 100 - int(canvasHeight / 2))
            print g[1] + round(x), g[2] + round(y)
        }'
}

# e2e_slice_centre <slice id>: prints the centre of the bounds of the slice's input rectangle in
# the setup; nothing when the setup has no such slice.
e2e_slice_centre()
{
    xmllint --xpath "//*[@uniqueId='$1']/InputRect/v" "$E2E_SETUP" 2>/dev/null \
        | grep -o '[xy]="[^"]*"' | tr -d '"' | awk -F= '
            function middle(v, n,   i, low, high) {
                low = high = v[0]
                for (i = 1; i < n; i++) { if (v[i] < low) low = v[i]; if (v[i] > high) high = v[i] }
                return (low + high) / 2
            }
            $1 == "x" { xs[nx++] = $2 + 0 }
            $1 == "y" { ys[ny++] = $2 + 0 }
            END { if (nx > 0 && ny > 0) print middle(xs, nx), middle(ys, ny) }'
}

e2e_pointer_is_at()
{
    [ "$(xdotool getmouselocation | grep -o 'x:[0-9-]* y:[0-9-]*')" = "x:$1 y:$2" ]
}

# e2e_click_at <x> <y>: a left click at a point of the screen.
e2e_click_at()
{
    # The move's own wait hangs when the pointer is already there.
    xdotool mousemove "$1" "$2"
    e2e_wait_until "the pointer to reach $1, $2" e2e_pointer_is_at "$1" "$2"
    xdotool click 1
}

# e2e_click_composition <x> <y>: a left click at a point of the composition.
e2e_click_composition()
{
    e2e_running || e2e_fail "the program is no longer running"

    local x y
    read -r x y <<<"$(e2e_composition_to_screen "$1" "$2")"
    e2e_click_at "$x" "$y"
}

# e2e_click_slice <slice id>: a left click at the centre of a slice.
e2e_click_slice()
{
    local x y
    read -r x y <<<"$(e2e_slice_centre "$1")"
    [ -n "$y" ] || e2e_fail "the setup has no slice $1 with an input rectangle"
    e2e_click_composition "$x" "$y"
}

# e2e_click_sequencer <x> <y>: a left click at a point of the sequencer panel, which sits at the
# bottom left of the window: 50 px in from the left, its 100 px height ending 50 px above the
# bottom. With the window at least 400 px wide, its length field is at 160, 35, 30 x 30.
e2e_click_sequencer()
{
    e2e_running || e2e_fail "the program is no longer running"

    local x y
    read -r x y <<<"$(awk -v px="$1" -v py="$2" -v geometry="$(e2e_window_geometry)" '
        BEGIN { split(geometry, g, " "); print g[1] + 50 + px, g[2] + g[4] - 150 + py }')"
    e2e_click_at "$x" "$y"
}

# e2e_key <key...>: presses keys by their X names (Right, ctrl+c, Return). Keys reach the
# program only after a click inside its window.
e2e_key()
{
    xdotool key "$@"
}

# e2e_type <text>: types the text.
e2e_type()
{
    xdotool type -- "$1"
}

# e2e_window_colour_count <hex colour> <height>: prints how many pixels of the top strip of the
# window, of that height, have exactly the colour (as FF920B).
e2e_window_colour_count()
{
    local width
    read -r _ _ width _ <<<"$(e2e_window_geometry)"
    timeout 20 import -window "$(e2e_window)" -crop "${width}x$2+0+0" -depth 8 txt:- 2>/dev/null | grep -c "#$1" || true
}

# e2e_geometry <window id>: prints a window's left, top, width and height on the screen.
e2e_geometry()
{
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# e2e_click_window <x> <y>: a left click at a point of the window's content.
e2e_click_window()
{
    e2e_running || e2e_fail "the program is no longer running"

    local x y w h
    read -r x y w h <<<"$(e2e_window_geometry)"
    e2e_click_at $((x + $1)) $((y + $2))
}

# A click on the factory panel's header, which folds out from 60, 124 of the window's content
# (below the zoom control) with a 30 px header while the window is at least 400 px high.
e2e_click_factory_header()
{
    e2e_click_window 100 139
}

# e2e_menu_item <menu> <item>: opens a menu of the menu bar by its position (0 for File, 1 for
# Edit; the names take 50 px each from the left) and picks its item-th enabled item (from 1),
# as the keyboard walks the menu.
e2e_menu_item()
{
    e2e_running || e2e_fail "the program is no longer running"

    local x y w h
    read -r x y w h <<<"$(e2e_window_geometry)"

    # A menu closes at once while its program has no focus: a click on the bar's empty end
    # gives the window the focus first.
    e2e_click_at $((x + w - 20)) $((y + 12))
    e2e_wait_until "the window to have the focus" e2e_window_focused

    local deadline=$((SECONDS + E2E_TIMEOUT))

    until e2e_window_named '^menu$' >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for the menu to open"
        e2e_click_at $((x + 20 + 50 * $1)) $((y + 12))
        e2e_wait_briefly_for e2e_window_named '^menu$' || true
    done

    local downs
    downs=$(printf 'Down %.0s' $(seq 1 "$2"))
    # shellcheck disable=SC2086 # one key name per word
    xdotool key $downs Return
}

e2e_window_focused()
{
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(e2e_window)" ]
}

# e2e_wait_briefly_for <command...>: runs the command until it succeeds, for five seconds.
e2e_wait_briefly_for()
{
    local deadline=$((SECONDS + 5))

    until "$@" >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# e2e_window_named <title pattern>: prints the first window on screen whose title matches.
e2e_window_named()
{
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}

# e2e_answer_file_chooser <title pattern> <path>: waits for the program's file chooser with this
# title and chooses the path in it, as a user types it into the chooser's file box.
e2e_answer_file_chooser()
{
    e2e_wait_until "the file chooser '$1'" e2e_window_named "$1"

    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$(e2e_window_named "$1")")"

    # The file box runs across the chooser 63 px above its bottom. A path typed there takes the
    # chooser to its folder with its name selected; the second Return confirms the choice. The
    # keys arrive in order, so the second needs no wait.
    e2e_click_at $((x + w / 2)) $((y + h - 63))
    xdotool key ctrl+a
    xdotool type -- "$2"
    xdotool key Return Return
}

# e2e_png_size <file>: prints the width and height of a completely written PNG file; nothing
# while it is missing or incomplete.
e2e_png_size()
{
    [ -f "$1" ] || return 0
    tail -c 12 "$1" | grep -q IEND || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4), ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }'
}

e2e_png_is()
{
    [ "$(e2e_png_size "$1")" = "$2" ]
}

# e2e_expect_png <file> <width> <height>: waits until the file is a PNG image of this size.
e2e_expect_png()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))

    until e2e_png_is "$1" "$2 $3"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "$1 is [$(e2e_png_size "$1")], expected a PNG of $2 x $3"
        sleep 0.2
    done
}

#==============================================================================
# The saved document

# The document the program works on, as its preferences name it.
e2e_document()
{
    xmllint --xpath 'string(//lastusedfile/@fullpathname)' \
        "$E2E_HOME/Documents/Torvek/preferences/preferences.xml" 2>/dev/null || true
}

# e2e_step_ids <sequence> <step>: prints the slice ids of a step of the saved document, in
# order, separated by blanks; nothing for an empty or missing step.
e2e_step_ids()
{
    local document
    document=$(e2e_document)
    [ -n "$document" ] && [ -f "$document" ] || return 0

    xmllint --xpath "//sequences/sequence[@index='$1'][last()]/steps/step[@index='$2'][last()]/slice/@uniqueId" \
        "$document" 2>/dev/null | grep -o '"[^"]*"' | tr -d '"' | paste -s -d ' ' || true
}

e2e_step_is()
{
    [ "$(e2e_step_ids "$1" "$2")" = "$3" ]
}

# e2e_expect_step <sequence> <step> [ids...]: waits until the saved step holds exactly these ids.
e2e_expect_step()
{
    local sequence=$1 step=$2
    shift 2
    local expected="$*"
    local deadline=$((SECONDS + E2E_TIMEOUT))

    until e2e_step_is "$sequence" "$step" "$expected"; do
        [ "$SECONDS" -lt "$deadline" ] \
            || e2e_fail "sequence $sequence, step $step holds [$(e2e_step_ids "$sequence" "$step")], expected [$expected]"
        sleep 0.2
    done
}

# e2e_sequence_last_step <sequence>: prints the last step index stored for a sequence of the
# saved document; nothing while the sequence has no node.
e2e_sequence_last_step()
{
    local document
    document=$(e2e_document)
    [ -n "$document" ] && [ -f "$document" ] || return 0

    xmllint --xpath "string(//sequences/sequence[@index='$1'][last()]/steps/@last)" "$document" 2>/dev/null || true
}

e2e_sequence_last_step_is()
{
    [ "$(e2e_sequence_last_step "$1")" = "$2" ]
}

# e2e_expect_last_step <sequence> <last>: waits until the saved sequence's last step index is this.
e2e_expect_last_step()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))

    until e2e_sequence_last_step_is "$1" "$2"; do
        [ "$SECONDS" -lt "$deadline" ] \
            || e2e_fail "sequence $1 has the last step [$(e2e_sequence_last_step "$1")], expected [$2]"
        sleep 0.2
    done
}

# A fingerprint of the saved document; empty while there is none.
e2e_document_saved()
{
    local document
    document=$(e2e_document)
    [ -n "$document" ] && [ -s "$document" ]
}

e2e_document_fingerprint()
{
    local document
    document=$(e2e_document)

    if [ -n "$document" ] && [ -f "$document" ]; then
        cksum <"$document"
    fi
}

# e2e_mark_document, then e2e_wait_document_changed: waits for a save after the mark.
e2e_mark_document()
{
    E2E_MARK=$(e2e_document_fingerprint)
}

e2e_document_changed()
{
    local now
    now=$(e2e_document_fingerprint)
    [ -n "$now" ] && [ "$now" != "${E2E_MARK:-}" ]
}

e2e_wait_document_changed()
{
    e2e_wait_until "the document to be saved" e2e_document_changed
}
