#!/usr/bin/env bash
# Fails when a source file of the project is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages clang-format
git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
    | xargs clang-format --dry-run -Werror
