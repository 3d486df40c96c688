# MinGW-w64 cross build for 64-bit Windows.
set(SETMAP_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
