# A second, optimised build without sanitizers of a few test programs, whose tests CTest runs
# beside the others: code that is only wrong under the optimiser's assumptions (reading a
# member whose lifetime never began, an aliasing slip) passes the sanitized build but not this
# one. It builds the same sources in build/optimised with CMake's own Release flags, the ones
# the shipped program is built with (-O3 -DNDEBUG): a fault that only -O3 brings out, like the
# packed form records the generator once wrote wrong, must fail here and not first in the
# shipped files. Only the programs named and what they need are built; their tests carry the
# prefix "optimised:".
include(ExternalProject)

# The store's tests are not among them yet: its killed-save process test leaves the dead
# program's named objects behind when built this way.
set(VRN_OPTIMISED_TEST_PROGRAMS
    util_holiday_tests util_records_tests util_mail_tests util_metafile_tests schedule_records_tests address_data_tests address_packing_tests
    memo_records_tests memo_editor_text_tests alarm_collect_tests
    vrnfile_core_tests vrnfile_tests
    builtin_forms_tests barcode_font_tests postal_table_tests picture_common_tests exchange_csv_tests)
set(VRN_OPTIMISED_DIR ${CMAKE_BINARY_DIR}/optimised)

# A Makefile build joins the outer build's job server through $(MAKE).
if(CMAKE_GENERATOR MATCHES "Make")
  set(optimised_build $(MAKE) -C ${VRN_OPTIMISED_DIR} ${VRN_OPTIMISED_TEST_PROGRAMS})
else()
  set(optimised_build ${CMAKE_COMMAND} --build ${VRN_OPTIMISED_DIR} --target ${VRN_OPTIMISED_TEST_PROGRAMS})
endif()

ExternalProject_Add(optimised_tests
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${VRN_OPTIMISED_DIR}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_CACHE_ARGS
    -DCMAKE_BUILD_TYPE:STRING=Release
    # Spelled out so that a build dir made before keeps no other flags in its cache.
    "-DCMAKE_CXX_FLAGS_RELEASE:STRING=-O3 -DNDEBUG"
    "-DCMAKE_C_FLAGS_RELEASE:STRING=-O3 -DNDEBUG"
    -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
    -DCMAKE_C_COMPILER:FILEPATH=${CMAKE_C_COMPILER}
    -DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DCMAKE_C_COMPILER_LAUNCHER:STRING=${CMAKE_C_COMPILER_LAUNCHER}
    -DVRN_SANITIZE:BOOL=OFF
    -DVRN_BUILD_BENCH:BOOL=OFF
    -DVRN_OPTIMISED_TESTS:BOOL=OFF
    -DVRN_KEEP_SNAPSHOTS:BOOL=OFF
    -DVRN_TEST_PREFIX:STRING=optimised:
  BUILD_COMMAND ${optimised_build}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

# The optimised build's lists of tests, found where this build keeps its own: the two builds
# are made from the same CMakeLists. Called once every test program is defined.
function(vrn_optimised_test_lists)
  set(text "# Generated: the tests of the optimised build (cmake/optimised_tests.cmake).\n")
  foreach(program IN LISTS VRN_OPTIMISED_TEST_PROGRAMS)
    get_property(list GLOBAL PROPERTY VRN_TEST_LIST_${program})
    if(NOT list)
      message(FATAL_ERROR "optimised tests: ${program} is not a test program")
    endif()
    file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${list})
    set(inner ${VRN_OPTIMISED_DIR}/${relative})
    string(APPEND text "if(EXISTS \"${inner}\")\n  include(\"${inner}\")\nelse()\n"
                       "  add_test(optimised:${program}_NOT_BUILT optimised:${program}_NOT_BUILT)\nendif()\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/optimised_tests.cmake)
  vrn_write_if_changed(${file} "${text}")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
