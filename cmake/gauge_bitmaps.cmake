# add_gauge_bitmaps(<name> SOURCE <draw.cpp> FOLDER <bitmap folder>)
#
# Native build only. Builds the gauge's artwork program, a `<name>_bitmaps`
# target that redraws the committed bitmaps in FOLDER (also run by the
# `bitmaps` target), and a test that the committed bitmaps are what the
# program draws today. A module's bitmaps that are not there yet in FOLDER
# are drawn by it before the module is built (cmake/gauge_module.cmake).
function(add_gauge_bitmaps name)
  cmake_parse_arguments(ARG "" "SOURCE;FOLDER" "" ${ARGN})
  if(WIN32)
    return()
  endif()
  get_filename_component(folder "${ARG_FOLDER}" ABSOLUTE)
  add_executable(${name}_draw ${ARG_SOURCE})
  target_link_libraries(${name}_draw PRIVATE PanelGauges::artwork)
  set_property(GLOBAL PROPERTY "GAUGE_BITMAP_DRAWER ${folder}" ${name}_draw)
  add_custom_target(${name}_bitmaps COMMAND ${name}_draw ${folder} COMMENT "Drawing ${name} bitmaps")
  if(NOT TARGET bitmaps)
    add_custom_target(bitmaps)
  endif()
  add_dependencies(bitmaps ${name}_bitmaps)
  set(fresh ${CMAKE_CURRENT_BINARY_DIR}/${name}_fresh_bitmaps)
  add_test(NAME ${name}.bitmaps_up_to_date
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:${name}_draw> -DFRESH=${fresh} -DCOMMITTED=${folder}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compare_bitmaps.cmake)
endfunction()
