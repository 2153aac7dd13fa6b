# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (POSIX threads). Everything is linked
# statically, so the program needs no DLL beside it. Libraries built for the target (libpng,
# libjpeg, GoogleTest: scripts/windows/prepare-libraries.sh) are found in TORVEK_MINGW_PREFIX.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVEK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TORVEK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORVEK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TORVEK_MINGW_TRIPLET}-windres)

# Find only the target's headers, libraries and package configurations, never the host's; the
# host's programs (such as the framework's native helper) stay usable.
set(CMAKE_FIND_ROOT_PATH /usr/${TORVEK_MINGW_TRIPLET})
if(TORVEK_MINGW_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TORVEK_MINGW_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian ships zlib for MinGW both as a static library and as an import library of a DLL.
set(ZLIB_USE_STATIC_LIBS ON)

# Large translation units (the framework's amalgamated modules) exceed the default COFF section
# count.
set(CMAKE_C_FLAGS_INIT "-Wa,-mbig-obj")
set(CMAKE_CXX_FLAGS_INIT "-Wa,-mbig-obj")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
