# Helpers shared by the folders' CMakeLists.

set(VRN_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/export_list.cmake)

# The system's text is code page 932: narrow literals are stored in it.
# <chrono> itself cannot be included in such a file (its C++20 unit suffixes hold a "µ" that
# code page 932 lacks); std::chrono's clocks and durations come with <thread>, <mutex> or
# <condition_variable>.
function(vrn_cp932 target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
endfunction()

# Writes a generated file only when its text changes: a file rewritten by every configure would
# relink or rebuild whatever depends on it though nothing changed.
function(vrn_write_if_changed path text)
  file(WRITE "${path}.new" "${text}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.new")
endfunction()

# A deliverable shared library: named after the deliverable, no "lib" prefix.
# Its symbols carry a version named after the library, so that a caller linked against one
# library keeps binding to that library's function even when another library loaded earlier
# exports the same name (vrnutl and vrnutl2 both export WinHelp), as imports name their library
# on Windows.
# vrn_shared_library(target [EXPORTS list-file] sources...): with an export list only the names
# it holds are exported and everything else stays inside the library; a test then checks the
# built library exports exactly those names. The list holds one name a line; "#" starts a
# comment; a line "C++ pattern" names C++ symbols by their demangled names (export_list.cmake).
# Without a list every symbol is exported.
function(vrn_shared_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORTS" "")
  add_library(${target} SHARED ${arg_UNPARSED_ARGUMENTS})
  # Libraries made in a tests folder are the tests' own; every other one ships.
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests(/|$)")
    set_property(GLOBAL APPEND PROPERTY VRN_SHIPPED_LIBRARIES ${target})
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so")
  vrn_cp932(${target})
  string(TOUPPER "${target}" node)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.version)
  if(arg_EXPORTS)
    get_filename_component(list "${arg_EXPORTS}" ABSOLUTE)
    vrn_read_export_list("${list}" names)
    vrn_split_export_list("${names}" c_names cxx_names)
    set(global "")
    foreach(name IN LISTS c_names)
      string(APPEND global " ${name};")
    endforeach()
    if(cxx_names)
      string(APPEND global " extern \"C++\" {")
      foreach(name IN LISTS cxx_names)
        string(APPEND global " ${name};")
      endforeach()
      string(APPEND global " };")
    endif()
    vrn_write_if_changed(${script} "${node} { global:${global} local: *; };\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
    if(VRN_BUILD_TESTS)
      add_test(NAME ${target}_exports
               COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}> -DLIST=${list}
                       -DNODE=${node} -DNM=${CMAKE_NM} -P ${VRN_CMAKE_DIR}/check_exports.cmake)
    endif()
  else()
    vrn_write_if_changed(${script} "${node} { global: *; };\n")
  endif()
  target_link_options(${target} PRIVATE "-Wl,--version-script=${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# Tests that each shipped library loads by name (dlopen) into a process that links none of
# them; called once every library is defined.
function(vrn_library_load_tests)
  get_property(libraries GLOBAL PROPERTY VRN_SHIPPED_LIBRARIES)
  foreach(library IN LISTS libraries)
    add_test(NAME ${library}_loads_by_name COMMAND load_library $<TARGET_FILE:${library}>)
  endforeach()
endfunction()

# Put before every test name of this build (the optimised build's "optimised:").
set(VRN_TEST_PREFIX "" CACHE STRING "Put before the name of every test of this build")

# Remembers the file through which CTest reads the tests found in a test program, so that
# another build of the same sources can find its own (cmake/optimised_tests.cmake).
function(vrn_note_test_list target)
  get_property(files DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(GET files -1 file)
  set_property(GLOBAL PROPERTY VRN_TEST_LIST_${target} "${file}")
endfunction()

# A GoogleTest executable registered with CTest. Tests run in the program folder.
function(vrn_test target)
  add_executable(${target} ${ARGN})
  vrn_cp932(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${VRN_BIN_DIR} TEST_PREFIX "${VRN_TEST_PREFIX}"
                       PROPERTIES ENVIRONMENT "VRN_TEST_ROOT=${CMAKE_BINARY_DIR}/testroot"
                       DISCOVERY_TIMEOUT 60)
  vrn_note_test_list(${target})
endfunction()

# A GoogleTest executable of window code: its main makes the Qt application, and the tests run
# headless under Qt's offscreen platform. The windows they render are kept as PNG files in
# build/screens, so that a person can look at every screen the tests drew.
option(VRN_KEEP_SNAPSHOTS "Keep the windows that GUI tests render as PNG files" ON)
function(vrn_ui_test target)
  add_executable(${target} ${ARGN})
  vrn_cp932(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest uitestsupport)
  # Each property takes one value here: a list would be split apart on its way to CTest.
  gtest_discover_tests(${target} WORKING_DIRECTORY ${VRN_BIN_DIR} TEST_PREFIX "${VRN_TEST_PREFIX}"
                       PROPERTIES ENVIRONMENT "VRN_TEST_ROOT=${CMAKE_BINARY_DIR}/testroot"
                                  ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen"
                       DISCOVERY_TIMEOUT 60)
  vrn_note_test_list(${target})
endfunction()

# Carries a file's bytes into a target as `const unsigned char NAME[]` with its size in
# `const unsigned int NAME_size`, for a module's resource tables (icons from the installed icon
# theme, sounds, clips). The file is read when the build is configured.
function(vrn_embed_file target name file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${target}: ${file} is missing (run-tests installs the packages that hold it)")
  endif()
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" length)
  math(EXPR size "${length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded/${target}_${name}.cpp")
  string(CONCAT text "// Generated from ${file}.\nextern const unsigned char ${name}[] = {${bytes}};\n"
         "extern const unsigned int ${name}_size = ${size};\n")
  vrn_write_if_changed("${source}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  target_sources(${target} PRIVATE "${source}")
endfunction()
