#!/usr/bin/env bash
# Builds a fuzz target with clang, libFuzzer and the address and undefined-behaviour sanitizers
# in ./build-fuzz, and runs it on its seed corpus:
#
#   scripts/fuzz.sh <target> [seconds, default 60]
#   scripts/fuzz.sh all [seconds per target, default 60]
#
# New inputs collect in build-fuzz/corpus/<target>, crashes in build-fuzz/findings/<target>;
# each run ends with a line of its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

targets="setup_reader host_setup_file stage_show_reader screen_tree document preferences achievement_store"
target=${1:-}
seconds=${2:-60}

if [[ " all $targets " != *" $target "* ]] || ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh <all|$(echo $targets | tr ' ' '|')> [seconds]" >&2
    exit 2
fi

install_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEK_FUZZ=ON "${launcher[@]}"
fi
[ "$target" = all ] && selected=$targets || selected=$target

for name in $selected; do
    cmake --build "$dir" --target "fuzz_$name" --parallel "$(nproc)"
done

# Each input goes through a file: keep those files in memory where the system allows.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

for name in $selected; do
    mkdir -p "$dir/corpus/$name" "$dir/findings/$name"
    "$dir/tests/fuzz/fuzz_$name" \
        -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1 \
        -dict=tests/fuzz/xml.dict -artifact_prefix="$dir/findings/$name/" \
        "$dir/corpus/$name" "tests/fuzz/seeds/$name" 2>&1 | tee "$dir/$name.log" | grep -E "^(stat::|#[0-9]+ +DONE)|ERROR|Done" || true
    grep -q "ERROR\|==ERROR\|deadly signal" "$dir/$name.log" && echo "$name: FINDING, see $dir/findings/$name" || echo "$name: no findings"
done
