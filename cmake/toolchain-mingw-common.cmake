# MinGW-w64 cross build for Windows with the posix-thread compilers of the triple
# ${SETMAP_MINGW_PROCESSOR}-w64-mingw32, set by the toolchain file that includes this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${SETMAP_MINGW_PROCESSOR})
set(_setmap_triple ${SETMAP_MINGW_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${_setmap_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_setmap_triple}-g++-posix)

# Headers and libraries come from the target's tree only, never from /usr/include or /usr/lib.
set(CMAKE_FIND_ROOT_PATH /usr/${_setmap_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Executables run under Wine with a prefix of the build tree's own, never ~/.wine.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all wine)
