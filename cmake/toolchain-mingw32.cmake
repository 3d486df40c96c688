# MinGW-w64 cross build for 32-bit Windows.
set(SETMAP_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
