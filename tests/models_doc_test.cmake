# docs/models.md names exactly the classes of the class list.
#   cmake -DLIST=<setmap_classes.def> -DDOC=<docs/models.md> -P models_doc_test.cmake
file(STRINGS "${LIST}" rows REGEX "^X\\(")
set(listed)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^X\\([A-Z]+, ([A-Z0-9_]+),.*" "\\1" name "${row}")
  list(APPEND listed ${name})
endforeach()

file(READ "${DOC}" doc)
string(REGEX MATCHALL "`SETMAP_[A-Z0-9_]+`" named "${doc}")
string(REPLACE "`" "" named "${named}")
list(REMOVE_DUPLICATES named)

set(missing ${listed})
list(REMOVE_ITEM missing ${named})
set(extra ${named})
list(REMOVE_ITEM extra ${listed})
if(missing OR extra)
  message(FATAL_ERROR "${DOC} and ${LIST} differ: not in the doc: ${missing}; not in the list: ${extra}")
endif()
list(LENGTH listed count)
message(STATUS "the doc names the ${count} listed classes")
