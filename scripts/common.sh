# Shared by run.sh and test.sh: installing what a fresh Debian 12 machine lacks, and building.

BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache
    juce-modules-source
    libfreetype-dev libfontconfig1-dev zlib1g-dev
    libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev
    fonts-open-sans
    libpugixml-dev
)

TEST_PACKAGES=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
    xvfb xauth xdotool x11-utils libxml2-utils imagemagick
    clang libclang-rt-14-dev
    python3
)

as_root()
{
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages that are not installed yet; does nothing (quickly) when all are.
install_packages()
{
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build <build folder> <build type> [extra cmake arguments...]
# Configures every time, so that options given to an existing build folder take effect (quick
# when nothing changed). TORVEK_WARNINGS_AS_ERRORS=ON in the environment makes warnings errors.
configure_and_build()
{
    local dir=$1 type=$2
    shift 2
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" \
        -DTORVEK_WARNINGS_AS_ERRORS="${TORVEK_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
