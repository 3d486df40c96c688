# Compiler flags shared by every target: warnings are errors on every preset.
add_compile_options(-Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                    -Woverloaded-virtual -Wpedantic)

if(SETMAP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(SETMAP_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SETMAP_FUZZ needs clang (the fuzz preset sets it)")
  endif()
  # Every target is instrumented for coverage; the fuzz targets link libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # Test files with many templates outgrow the default COFF section count.
  add_compile_options(-Wa,-mbig-obj)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # 32-bit: exceptions cross DLLs only with the shared runtime.
    add_link_options(-shared-libgcc)
  else()
    add_link_options(-static)
  endif()
endif()
