#!/usr/bin/env bash
# Builds Torvek for 64-bit Windows on Debian 12 with MinGW-w64 (Release, statically linked) and
# its NSIS installer, installing whatever is missing first:
#
#     ./build-windows.sh          build-windows/src/Torvek_artefacts/Release/Torvek.exe,
#                                 build-windows/src/torvek-cli.exe and
#                                 build-windows/Torvek-<version>-setup.exe
#     ./build-windows.sh --test   the same, then builds the unit tests and runs them under Wine
#                                 on a virtual display, and the installer's smoke test
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

WINDOWS_PACKAGES=(
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev
    dpkg-dev nsis
)

WINDOWS_TEST_PACKAGES=(
    wine wine64 xvfb xauth xdotool x11-utils imagemagick libxml2-utils
)

test=no
case "${1:-}" in
    "") ;;
    --test) test=yes ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

dir=build-windows
# Compiler caches hit across clones in other folders (CI works in fresh ones).
export CCACHE_BASEDIR="$PWD"
packages=("${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}")
[ "$test" = yes ] && packages+=("${WINDOWS_TEST_PACKAGES[@]}")
install_packages "${packages[@]}"

prefix=$(scripts/windows/prepare-libraries.sh "$dir/libraries")

# Debian's framework package: its CMake files are hidden from a cross build's package search.
juce_dir=$(dirname "$(dpkg -L juce-modules-source | grep -m 1 '/JUCEConfig\.cmake$')")

# Libraries found in another prefix stay in CMake's cache: a new prefix starts it afresh.
fresh=()
if [ -f "$dir/CMakeCache.txt" ] && [ "$(sed -n 's/^TORVEK_MINGW_PREFIX:[A-Z]*=//p' "$dir/CMakeCache.txt")" != "$prefix" ]; then
    fresh=(--fresh)
fi

cmake "${fresh[@]}" -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DTORVEK_MINGW_PREFIX="$prefix" \
    -DJUCE_DIR="$juce_dir" \
    -DTORVEK_WARNINGS_AS_ERRORS="${TORVEK_WARNINGS_AS_ERRORS:-OFF}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine-test.sh;$PWD/$dir/wine" \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null

targets=(Torvek torvek-cli)
[ "$test" = yes ] && targets+=(torvek_tests)
cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"

scripts/windows/make-installer.sh "$dir"

if [ "$test" = yes ]; then
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" scripts/windows/run-tests.sh "$dir"
fi
