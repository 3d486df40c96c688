# Windows names and runtime: setmap.dll and asmhost.dll, and for 32-bit the shared compiler
# runtime beside the executables so that exceptions cross DLLs.
if(WIN32)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")

  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    foreach(_dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll} OUTPUT_VARIABLE _path
                      OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${_dll}")
      endif()
      file(COPY_FILE ${_path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_dll} ONLY_IF_DIFFERENT)
    endforeach()
  endif()
endif()
