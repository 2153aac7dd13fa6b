#!/usr/bin/env bash
# Builds the libraries that the Windows program and its tests link, for MinGW-w64: libpng,
# libjpeg-turbo and pugixml from Debian's own source packages, GoogleTest from Debian's
# googletest sources.
# They are installed into a prefix in the user's cache (outside the clone, since CI starts from
# clean clones), named after the source versions, the cross toolchain and this script, and
# reused by every later run on the machine. Prints the prefix's path.
#
#     scripts/windows/prepare-libraries.sh <work folder>
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
work=$(realpath -m "${1:?"usage: $0 <work folder>"}")
cache="${XDG_CACHE_HOME:-$HOME/.cache}/torvek/windows"
packages=(libpng1.6 libjpeg-turbo pugixml)

log() { echo "$*" >&2; }

#==============================================================================
# Debian's source archive through a sources list of our own, so the machine's apt setup is
# neither needed nor changed.

apt_home="$cache/apt-sources"
apt_options=(
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$apt_home/sources.list.d"
    -o Dir::State::Lists="$apt_home/lists"
    -o Dir::Cache="$apt_home/cache"
    -o APT::Sandbox::User="$(id -un)"
)

# The machine's Debian entries, as deb-src entries.
write_source_list()
{
    mkdir -p "$apt_home/sources.list.d" "$apt_home/lists/partial" "$apt_home/cache/archives/partial"

    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
            /etc/apt/sources.list.d/debian.sources >"$apt_home/sources.list.d/debian-src.sources"
    else
        sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_home/sources.list.d/debian-src.list"
    fi
}

update_source_lists()
{
    write_source_list
    # Quick when nothing changed; without the network, the lists of the last run still serve.
    apt-get "${apt_options[@]}" -qq update >&2 \
        || [ -n "$(ls "$apt_home/lists"/*Sources* 2>/dev/null)" ] \
        || { log "Cannot read Debian's source lists"; exit 1; }
}

# Versions of a source package that the archive offers, newest first.
source_versions()
{
    apt-cache "${apt_options[@]}" showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -ruV
}

# download_source <package> <folder>: unpacks the newest version of the package that downloads
# completely (the mirror may lack a security update's Debian files) with Debian's patches applied.
download_source()
{
    local package=$1 folder=$2 version
    local downloads="$work/downloads/$package"

    for version in $(source_versions "$package"); do
        rm -rf "$downloads" && mkdir -p "$downloads"
        if (cd "$downloads" && apt-get "${apt_options[@]}" -qq source --download-only "$package=$version" >&2 2>/dev/null); then
            log "Unpacking $package $version"
            dpkg-source -x "$downloads"/*.dsc "$folder" >"$downloads.log" 2>&1 \
                || { cat "$downloads.log" >&2; log "Cannot unpack $package $version"; exit 1; }
            echo "$package $version" >>"$work/VERSIONS"
            return 0
        fi
    done

    log "No version of $package downloads completely from Debian's archive"
    exit 1
}

#==============================================================================
# Building

cmake_build() # <source folder> <build folder> [cmake arguments...]
{
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$stage" \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >"$build.log" 2>&1 \
        && cmake --build "$build" --target install >>"$build.log" 2>&1 \
        || { tail -n 40 "$build.log" >&2; log "Building $source failed (log: $build.log)"; exit 1; }
}

build_libpng()
{
    log "Building libpng"
    cmake_build "$work/libpng" "$work/libpng-build" \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}

build_libjpeg()
{
    log "Building libjpeg-turbo"
    # The framework includes jpeglib inside a namespace of its own after <windows.h> and names
    # 'boolean' there, so it must be declared whether or not the system's headers did (as the
    # same type, unsigned char).
    sed -i '/^#ifndef __RPCNDR_H__/{N;N;s/^#ifndef __RPCNDR_H__[^\n]*\n\(typedef unsigned char boolean;\)\n#endif/\1/}' \
        "$work/libjpeg/win/jconfig.h.in"
    grep -q '^typedef unsigned char boolean;$' "$work/libjpeg/win/jconfig.h.in" \
        || { log "Unexpected libjpeg-turbo win/jconfig.h.in"; exit 1; }

    # The SIMD code needs nasm; the program decodes few JPEG images.
    cmake_build "$work/libjpeg" "$work/libjpeg-build" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
        -DCMAKE_INSTALL_LIBDIR="$stage/lib" -DCMAKE_INSTALL_INCLUDEDIR="$stage/include"
    # The framework compiles jpeglib with JPEG_INTERNALS, which includes jpegint.h.
    install -m 644 "$work/libjpeg/jpegint.h" "$stage/include/"
}

build_pugixml()
{
    log "Building pugixml"
    # A static library, found through the package configuration it installs (pugixml::pugixml).
    cmake_build "$work/pugixml" "$work/pugixml-build" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF
}

build_googletest()
{
    log "Building GoogleTest"
    cmake_build /usr/src/googletest "$work/googletest-build" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
    echo "googletest $(dpkg-query -W -f='${Version}' googletest)" >>"$work/VERSIONS"
}

#==============================================================================

update_source_lists

key=$( {
    for package in "${packages[@]}"; do echo "$package $(source_versions "$package" | paste -sd ' ')"; done
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev googletest
    cat "$0" "$toolchain"
} | sha256sum | cut -c 1-16)
prefix="$cache/prefix-$key"

if [ -d "$prefix" ]; then
    touch "$prefix"
    echo "$prefix"
    exit 0
fi

log "Preparing the Windows libraries in $prefix"
rm -rf "$work" && mkdir -p "$work"
stage="$prefix.partial"
rm -rf "$stage" && mkdir -p "$stage"

download_source libpng1.6 "$work/libpng"
download_source libjpeg-turbo "$work/libjpeg"
download_source pugixml "$work/pugixml"
build_libpng
build_libjpeg
build_pugixml
build_googletest

# Complete prefixes only: a run that stopped halfway leaves no prefix behind. Other clones may
# still use prefixes of other versions: those unused for two weeks go.
find "$cache" -maxdepth 1 -name 'prefix-*' ! -name "prefix-$key.partial" -mtime +14 -exec rm -rf {} +
cp "$work/VERSIONS" "$stage/"
mv "$stage" "$prefix"
echo "$prefix"
