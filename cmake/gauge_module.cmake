# add_gauge_module(<target> OUTPUT <file name> RESOURCES <script.rc> SOURCES <files...>
#                  [DESCRIPTION <text>] [NAMES <file.names>] [ENTRY <file>]
#                  [DIST [PICTURE_WIDTH <pixels>] | GAUGES_FOLDER])
#
# Builds one gauge module from its sources plus the framework: on Windows a PE32
# DLL with no C runtime, exporting only Linkage and ImportTable and carrying its
# bitmaps as BITMAP resources; elsewhere a shared object with the same bitmaps
# embedded. A DESCRIPTION becomes the Windows file's version resource. An
# ENTRY source brings the library entry and binding records in place of the
# framework's (framework/module_entry.cpp). A NAMES
# file (the author's names of help ids and variables for the live panel,
# README.md) is copied beside the module as <module name>.names.
#
# DIST modules are the delivered gauges: they go to <build>/dist, and the
# global property DELIVERED_GAUGE_MODULES lists their targets, which every
# room that runs, tests, draws or ships the gauges takes them from. Each
# carries MODULE_NAME, its file name without the extension (as a panel file
# names it), and PICTURE_WIDTH, the width docs/ draws its picture at (without
# one, its background's width). GAUGES_FOLDER modules go to <build>/dist too,
# where the viewer and render find them, but are no delivered gauges (not in
# the release zip). The other modules go to <build>/${GAUGE_OTHER_MODULES_FOLDER}:
# test_modules in this project, gauges in an author's project through the
# installed package (PanelGaugesConfig.cmake).
#
# Every bitmap the .rc names must be there or be drawn: a missing one that an
# add_gauge_bitmaps of the same folder draws is drawn before the module is
# built (an author's first build); one that nothing makes stops the configure
# with one line naming it.
include(${CMAKE_CURRENT_LIST_DIR}/resource_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/version_resource.cmake)

set(GAUGE_FRAMEWORK_DIR ${CMAKE_CURRENT_LIST_DIR}/../framework)
if(NOT DEFINED GAUGE_OTHER_MODULES_FOLDER)
  set(GAUGE_OTHER_MODULES_FOLDER test_modules)
endif()

# Run at the end of the folder that added `target`: its missing bitmaps are
# drawn by the artwork program add_gauge_bitmaps registered for their folder.
function(_gauge_module_missing_bitmaps target rc)
  get_target_property(missing ${target} MISSING_BITMAPS)
  foreach(file IN LISTS missing)
    get_filename_component(folder "${file}" DIRECTORY)
    get_property(draw GLOBAL PROPERTY "GAUGE_BITMAP_DRAWER ${folder}")
    if(NOT draw)
      file(RELATIVE_PATH shown ${CMAKE_CURRENT_SOURCE_DIR} "${file}")
      message(FATAL_ERROR "${rc} names ${shown}, but nothing draws it")
    endif()
    list(APPEND drawn_by_${draw} "${file}")
    list(APPEND drawers ${draw})
  endforeach()
  list(REMOVE_DUPLICATES drawers)
  foreach(draw IN LISTS drawers)
    list(GET drawn_by_${draw} 0 first)
    get_filename_component(folder "${first}" DIRECTORY)
    string(REPLACE ";" "|" files "${drawn_by_${draw}}") # one word on the command line
    add_custom_command(OUTPUT ${drawn_by_${draw}} COMMAND ${draw} ${folder}
      COMMAND ${CMAKE_COMMAND} -DRC=${rc} -DFROM=${CMAKE_CURRENT_SOURCE_DIR} -DDRAW=${draw} -DFILES=${files}
              -P ${GAUGE_FRAMEWORK_DIR}/../cmake/check_bitmaps_drawn.cmake
      DEPENDS ${draw} COMMENT "Drawing the bitmaps of ${target}" VERBATIM)
  endforeach()
endfunction()

function(add_gauge_module target)
  cmake_parse_arguments(ARG "DIST;GAUGES_FOLDER" "OUTPUT;RESOURCES;DESCRIPTION;PICTURE_WIDTH;NAMES;ENTRY" "SOURCES" ${ARGN})
  get_filename_component(rc "${ARG_RESOURCES}" ABSOLUTE)
  if(NOT ARG_ENTRY)
    set(ARG_ENTRY ${GAUGE_FRAMEWORK_DIR}/module_entry.cpp)
  endif()
  set(sources ${ARG_SOURCES} ${ARG_ENTRY})
  read_bitmap_resources("${rc}" ids files)
  get_filename_component(rc_dir "${rc}" DIRECTORY)
  list(TRANSFORM files PREPEND "${rc_dir}/")
  set(missing "")
  foreach(file IN LISTS files)
    if(NOT EXISTS "${file}")
      list(APPEND missing "${file}")
    endif()
  endforeach()
  if(WIN32)
    list(APPEND sources "${rc}")
    # windres reads the bitmaps without the build knowing: a redrawn bitmap
    # must rebuild the module.
    set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${files}")
  else()
    set(table ${CMAKE_CURRENT_BINARY_DIR}/${target}_bitmaps.cpp)
    add_custom_command(OUTPUT ${table}
      COMMAND ${CMAKE_COMMAND} -DRC=${rc} -DOUT=${table} -P ${GAUGE_FRAMEWORK_DIR}/../cmake/embed_bitmaps.cmake
      DEPENDS ${rc} ${files} ${GAUGE_FRAMEWORK_DIR}/../cmake/embed_bitmaps.cmake
      COMMENT "Embedding bitmaps of ${ARG_OUTPUT}")
    list(APPEND sources ${table})
  endif()
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PRIVATE ${GAUGE_FRAMEWORK_DIR})
  if(missing)
    set_target_properties(${target} PROPERTIES MISSING_BITMAPS "${missing}")
    # A deferred call's arguments are read when it runs: written out here.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _gauge_module_missing_bitmaps [[${target}]] [[${ARG_RESOURCES}]])")
  endif()
  if(ARG_DIST)
    set(out_dir ${CMAKE_BINARY_DIR}/dist)
    set_property(GLOBAL APPEND PROPERTY DELIVERED_GAUGE_MODULES ${target})
    string(REGEX REPLACE "[.][^.]*$" "" module_name "${ARG_OUTPUT}")
    set_target_properties(${target} PROPERTIES MODULE_NAME ${module_name} PICTURE_WIDTH "${ARG_PICTURE_WIDTH}")
  elseif(ARG_GAUGES_FOLDER)
    set(out_dir ${CMAKE_BINARY_DIR}/dist)
  else()
    set(out_dir ${CMAKE_BINARY_DIR}/${GAUGE_OTHER_MODULES_FOLDER})
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${ARG_OUTPUT}" SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${out_dir} LIBRARY_OUTPUT_DIRECTORY ${out_dir}
    CXX_VISIBILITY_PRESET hidden)
  if(ARG_DESCRIPTION)
    add_version_resource(${target} DESCRIPTION "${ARG_DESCRIPTION}")
  endif()
  if(ARG_NAMES)
    string(REGEX REPLACE "[.][^.]*$" "" stem "${ARG_OUTPUT}")
    configure_file(${ARG_NAMES} ${out_dir}/${stem}.names COPYONLY)
  endif()
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -fno-asynchronous-unwind-tables)
  if(WIN32)
    # A module must load on a clean Windows of the simulator's era and run on
    # its CPUs: Pentium instructions only (no CMOV, FCOMI, MMX or SSE), no
    # compiler runtime DLL, no C library, only the system functions it calls.
    # The rules set 53-bit precision themselves (double_precision.h), but an
    # x87 register keeps its wider exponent range at any precision: doubles are
    # stored at 64 bits (-ffloat-store), so a product beyond the double range
    # (an EPR variable of 1.8e308 times 6.4) is infinity as it is natively.
    target_compile_options(${target} PRIVATE -march=i586 -mtune=pentium -mno-mmx -mno-sse
      -ffreestanding -fno-stack-protector -mno-stack-arg-probe -O2 -ffloat-store)
    target_link_options(${target} PRIVATE -nostdlib -nostartfiles -s
      -Wl,--entry,_GaugeModuleEntry@12
      -Wl,--subsystem,windows:4.0 -Wl,--major-os-version,4 -Wl,--minor-os-version,0
      -Wl,--no-seh -Wl,--disable-auto-import -Wl,--disable-runtime-pseudo-reloc)
    target_link_libraries(${target} PRIVATE gcc user32)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    # the import library and .def output are of no use to anyone
    set_target_properties(${target} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  else()
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
  endif()
endfunction()
