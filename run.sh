#!/usr/bin/env bash
# Installs what is missing, builds Torvek (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}"
configure_and_build build Release
exec build/src/Torvek_artefacts/Release/Torvek "$@"
