#!/usr/bin/env bash
# Configures the game as the Debian package lays it out, in a build folder of its own, builds it
# with Debian's build flags and makes the package with cpack; the last line printed is the path
# of the .deb. Needs what scripts/setup --package installs.
# Usage: build_package.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source=$(cd "$1" && pwd) build=$2
mkdir -p "$build"
build=$(cd "$build" && pwd)

# Debian's flags, hardened, as the archive's packages are built. CMake takes no CPPFLAGS of its
# own: they go with the compiler's flags.
cd "$source"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# The programs go to /usr/lib/games/sotsugyo, their launchers to /usr/games, the rest below
# /usr/share. A player's build never stops on a compiler's new warning, and neither does this.
cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DBUILD_TESTING=OFF \
    -DSOTSUGYO_WERROR=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games \
    -DSOTSUGYO_INSTALL_FOLDER=lib/games/sotsugyo \
    -DSOTSUGYO_DEB_PACKAGE=ON >"$build/configure.log" ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build"
(cd "$build" && cpack --config CPackConfig.cmake >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
ls "$build"/sotsugyo_"$version"-*_"$(dpkg --print-architecture)".deb
