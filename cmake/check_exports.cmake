# Checks that a built shared library exports exactly the names of its export list: none missing
# (a caller could not bind it) and none besides (internals would become an interface).
# Run as: cmake -DLIBRARY=... -DLIST=... -DNODE=... -DNM=... -P check_exports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/export_list.cmake)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE table RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${LIBRARY}: ${error}")
endif()

# Lines read "value type name@@NODE"; the version node itself is listed as an absolute symbol.
# A lower-case type is a local symbol (the sanitizers' builds leave some in the table): no
# export; "u" is a unique global one, which is.
string(REPLACE "\n" ";" lines "${table}")
set(exported "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Zu] ([^@ ]+)")
    set(name "${CMAKE_MATCH_1}")
    if(NOT name STREQUAL NODE)
      list(APPEND exported "${name}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES exported)

vrn_read_export_list("${LIST}" listed)
set(missing ${listed})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${listed})

list(LENGTH exported count)
if(missing OR extra)
  list(JOIN missing " " missing)
  list(JOIN extra " " extra)
  message(FATAL_ERROR "${LIBRARY} exports ${count} names.\n"
                      "Listed in ${LIST} but not exported: ${missing}\n"
                      "Exported but not listed: ${extra}")
endif()
message(STATUS "${LIBRARY} exports exactly the ${count} names of ${LIST}")
