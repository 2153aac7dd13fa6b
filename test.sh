#!/usr/bin/env bash
# Installs what is missing, builds Torvek with its tests and runs the whole suite; the GUI
# tests run under a virtual X display. ./test.sh --sanitize does the same in a separate
# AddressSanitizer/UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

dir=build
args=()
ctest_args=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    # -O1 keeps the instrumented framework sources quick to compile and the reports exact.
    args=(-DTORVEK_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG")
    # The instrumented program runs several times slower; on a loaded machine the first click
    # of an end-to-end case after the start went missing now and then, never in the normal
    # build. A case gets a second run here; one that fails twice still fails.
    ctest_args=(--repeat until-pass:2)
    export ASAN_OPTIONS=detect_leaks=0
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp"
fi

configure_and_build "$dir" Release "${args[@]}"
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" "${ctest_args[@]}"
