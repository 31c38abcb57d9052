# add_gauge_tests(<gauge> MODULE <target> MACRO <name> SOURCES <file>... [DEFINITIONS <name=value>...])
#
# Native only. Builds <gauge>_tests, one GoogleTest program of a gauge's
# checks, run against the module <target>: the tests find its file as the
# string macro <name>, and the folder of the host's font rules as FONT_FOLDER. The tests are
# listed as "<gauge>.<suite>.<test>". The record-test fixture and checks of
# tests/support come with it.
include_guard(GLOBAL)

function(add_gauge_tests gauge)
  cmake_parse_arguments(ARG "" "MODULE;MACRO" "SOURCES;DEFINITIONS" ${ARGN})
  if(WIN32)
    return()
  endif()
  add_executable(${gauge}_tests ${ARG_SOURCES})
  target_link_libraries(${gauge}_tests PRIVATE gauge_test_support core render GTest::gtest_main)
  target_compile_definitions(${gauge}_tests PRIVATE ${ARG_MACRO}="$<TARGET_FILE:${ARG_MODULE}>"
    FONT_FOLDER="${CMAKE_BINARY_DIR}" ${ARG_DEFINITIONS})
  add_dependencies(${gauge}_tests ${ARG_MODULE})
  gtest_discover_tests(${gauge}_tests TEST_PREFIX "${gauge}.")
endfunction()
