#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer and the address and undefined-behaviour
# sanitizers in ./build-fuzz, and runs it on its seed corpus:
#
#   scripts/fuzz.sh setup_reader|host_setup_file|stage_show_reader|screen_tree [seconds, default 60]
#
# New inputs collect in build-fuzz/corpus/<target>, crashes in build-fuzz/findings/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

targets="setup_reader host_setup_file stage_show_reader screen_tree"
target=${1:-}
seconds=${2:-60}

if [[ " $targets " != *" $target "* ]] || ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh <$(echo $targets | tr ' ' '|')> [seconds]" >&2
    exit 2
fi

install_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEK_FUZZ=ON "${launcher[@]}"
fi
cmake --build "$dir" --target "fuzz_$target" --parallel "$(nproc)"

mkdir -p "$dir/corpus/$target" "$dir/findings/$target"

# Each input goes through a file: keep those files in memory where the system allows.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

"$dir/tests/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -max_len=65536 \
    -dict=tests/fuzz/xml.dict -artifact_prefix="$dir/findings/$target/" \
    "$dir/corpus/$target" "tests/fuzz/seeds/$target"
