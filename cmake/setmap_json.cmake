# setmap_json: the header-only nlohmann-json of the build machine, for every preset. Cross builds
# must not see the rest of /usr/include, so the target's include directory holds only nlohmann/.
find_path(SETMAP_JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH
          DOC "Directory that holds nlohmann/json.hpp")
if(NOT SETMAP_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install the nlohmann-json3-dev package")
endif()

set(_setmap_json_dir ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${_setmap_json_dir})
file(CREATE_LINK ${SETMAP_JSON_INCLUDE_DIR}/nlohmann ${_setmap_json_dir}/nlohmann SYMBOLIC)

add_library(setmap_json INTERFACE)
target_include_directories(setmap_json SYSTEM INTERFACE ${_setmap_json_dir})
