#!/usr/bin/env bash
# Makes a fresh 64-bit Wine prefix for tests in <wine folder>/prefix, with a Linux home of its
# own beside it. The user's folders (Documents, Desktop...) are real folders inside the prefix
# instead of links into the Linux home, and a program that crashes ends at once instead of
# waiting for a debugger. A pristine prefix is kept in the user's cache and copied.
#
#     scripts/windows/make-wine-prefix.sh <wine folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
script="$here/$(basename "$0")"
folder=$(realpath -m "${1:?"usage: $0 <wine folder>"}")
cache="${XDG_CACHE_HOME:-$HOME/.cache}/torvek/windows"

key=$( { wine --version 2>/dev/null; id -un; cat "$script"; } | sha256sum | cut -c 1-16)
pristine="$cache/wine-prefix-$key"

# wine_in <prefix> <command...>: runs a Wine command in a prefix, quietly, and waits until all
# of the prefix's processes ended.
wine_in()
{
    local prefix=$1
    shift
    WINEPREFIX="$prefix" HOME="$folder/home" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
        "$here/fixed-layout.sh" "$@" >/dev/null 2>&1
    WINEPREFIX="$prefix" timeout 120 wineserver -w
}

make_pristine()
{
    local partial="$pristine.partial"
    echo "Making a Wine prefix in $pristine" >&2
    rm -rf "$partial"

    wine_in "$partial" wineboot --init

    # Real folders in place of the links to the Linux home.
    local link
    for link in "$partial"/drive_c/users/*/*; do
        if [ -L "$link" ]; then
            rm "$link" && mkdir "$link"
        fi
    done

    local aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
    wine_in "$partial" wine reg add "$aedebug" /v Debugger /t REG_SZ /d "" /f
    wine_in "$partial" wine reg add "$aedebug" /v Auto /t REG_SZ /d 1 /f
    wine_in "$partial" wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f

    # Other clones may still use prefixes of other versions: those unused for two weeks go.
    find "$cache" -maxdepth 1 -name 'wine-prefix-*' ! -name "$(basename "$partial")" -mtime +14 -exec rm -rf {} +
    mv "$partial" "$pristine"
}

rm -rf "$folder"
mkdir -p "$folder/home"
[ -d "$pristine" ] || make_pristine
touch "$pristine"
cp -a "$pristine" "$folder/prefix"
# For putting back the users' folders as they are now (wine-test.sh).
cp -a "$folder/prefix/drive_c/users" "$folder/pristine-users"
