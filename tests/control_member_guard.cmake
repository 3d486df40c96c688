# Fails unless building the guard source as the library fails at each of its set-up calls and
# constructions.
#   cmake -DBUILD_DIR=<dir> -DTARGET=<target> -P control_member_guard.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" OUTPUT_VARIABLE out
                ERROR_VARIABLE out RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "the library's build reached a set-up member")
endif()

# Each call or construction, and how the compiler refuses it.
set(refusals "set_enum|no member named" "set_index|no member named" "index_cache|no member named"
             "set_device|no member named" "set_location|no member named" "set_container|no member named"
             "base_model|no member named" "parse|private" "CDB_ATOM_NODE|protected" "CDB_ATOM_ITERM|private"
             "ASMDB_ARCH_GROUP_BASE|protected" "DEV_ELEMENT_DESC|private" "ASMDB_INDEX_DDATA|private")
set(reached)
foreach(refusal IN LISTS refusals)
  string(REPLACE "|" ";" parts "${refusal}")
  list(GET parts 0 name)
  list(GET parts 1 reason)
  set(call "[^A-Za-z_]${name}[^A-Za-z_]")
  if(NOT out MATCHES "${reason}[^\n]*${call}" AND NOT out MATCHES "${call}[^\n]*${reason}")
    list(APPEND reached "${name}")
  endif()
endforeach()
if(reached)
  list(JOIN reached ", " text)
  message(FATAL_ERROR "not refused: ${text}\n${out}")
endif()
message("every set-up call refused")
