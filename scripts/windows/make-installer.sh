#!/usr/bin/env bash
# Makes the installer <build folder>/Torvek-<version>-setup.exe from the built program and its
# command line, with the version of the CMake project. The installed programs are stripped of
# their symbols; the build folder keeps the unstripped ones.
#
#     scripts/windows/make-installer.sh <build folder>
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:?"usage: $0 <build folder>"}")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
artefacts="$build/src/Torvek_artefacts"
staged="$build/installer/Torvek.exe"
stagedCommandLine="$build/installer/torvek-cli.exe"
installer="$build/Torvek-$version-setup.exe"

mkdir -p "$(dirname "$staged")"
x86_64-w64-mingw32-strip -o "$staged" "$artefacts/Release/Torvek.exe"
x86_64-w64-mingw32-strip -o "$stagedCommandLine" "$build/src/torvek-cli.exe"

makensis -V2 -NOCD \
    -DVERSION="$version" -DPROGRAM="$staged" -DCOMMAND_LINE="$stagedCommandLine" -DICON="$artefacts/JuceLibraryCode/icon.ico" -DOUTFILE="$installer" \
    "$repo/installer/Torvek.nsi"
echo "Installer: $installer"
