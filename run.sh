#!/usr/bin/env bash
# Installs what is missing, builds Torvek (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}"
configure_and_build build Release

# Without a host folder in the user's documents, start in a sandbox home whose version 7 host
# folder holds the demo setup, so that there are slices to see at once.
if [ ! -e "$HOME/Documents/Resolume Arena" ] && [ ! -e "$HOME/Documents/Resolume Arena 6" ]; then
    demo_home="$PWD/build/demo-home"
    install -D -m 644 resources/demo/AdvancedOutput.xml \
        "$demo_home/Documents/Resolume Arena/Preferences/AdvancedOutput.xml"
    echo "No host folder in ~/Documents: starting with the demo setup in $demo_home"
    # The X display's credentials stay where they were.
    export XAUTHORITY="${XAUTHORITY:-$HOME/.Xauthority}"
    export HOME="$demo_home"
fi

exec build/src/Torvek_artefacts/Release/Torvek "$@"
