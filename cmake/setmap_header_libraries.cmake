# Header-only libraries of the build machine, for every preset. Cross builds must not see the rest of
# /usr/include, so each target's include directory holds only the library's own header directory.
function(setmap_header_library target header package)
  string(TOUPPER ${target} _var)
  find_path(${_var}_INCLUDE_DIR ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH
            DOC "Directory that holds ${header}")
  if(NOT ${_var}_INCLUDE_DIR)
    message(FATAL_ERROR "${header} not found: install the ${package} package")
  endif()
  get_filename_component(_subdir ${header} DIRECTORY)
  set(_dir ${CMAKE_BINARY_DIR}/${target}-include)
  file(MAKE_DIRECTORY ${_dir})
  file(CREATE_LINK ${${_var}_INCLUDE_DIR}/${_subdir} ${_dir}/${_subdir} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${_dir})
endfunction()

setmap_header_library(setmap_json nlohmann/json.hpp nlohmann-json3-dev)
setmap_header_library(setmap_cli11 CLI/CLI.hpp libcli11-dev)
