# add_gauge_module(<target> OUTPUT <file name> RESOURCES <script.rc> SOURCES <files...>
#                  [DESCRIPTION <text>] [DIST [PICTURE_WIDTH <pixels>]])
#
# Builds one gauge module from its sources plus the framework: on Windows a PE32
# DLL with no C runtime, exporting only Linkage and ImportTable and carrying its
# bitmaps as BITMAP resources; elsewhere a shared object with the same bitmaps
# embedded. A DESCRIPTION becomes the Windows file's version resource.
#
# DIST modules are the delivered gauges: they go to <build>/dist, and the
# global property DELIVERED_GAUGE_MODULES lists their targets, which every
# room that runs, tests, draws or ships the gauges takes them from. Each
# carries MODULE_NAME, its file name without the extension (as a panel file
# names it), and PICTURE_WIDTH, the width docs/ draws its picture at (without
# one, its background's width). The other modules go to <build>/test_modules.
include(${CMAKE_CURRENT_LIST_DIR}/resource_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/version_resource.cmake)

set(GAUGE_FRAMEWORK_DIR ${CMAKE_CURRENT_LIST_DIR}/../framework)

function(add_gauge_module target)
  cmake_parse_arguments(ARG "DIST" "OUTPUT;RESOURCES;DESCRIPTION;PICTURE_WIDTH" "SOURCES" ${ARGN})
  get_filename_component(rc "${ARG_RESOURCES}" ABSOLUTE)
  set(sources ${ARG_SOURCES} ${GAUGE_FRAMEWORK_DIR}/module_entry.cpp)
  read_bitmap_resources("${rc}" ids files)
  get_filename_component(rc_dir "${rc}" DIRECTORY)
  list(TRANSFORM files PREPEND "${rc_dir}/")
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
  if(ARG_DIST)
    set(out_dir ${CMAKE_BINARY_DIR}/dist)
    set_property(GLOBAL APPEND PROPERTY DELIVERED_GAUGE_MODULES ${target})
    string(REGEX REPLACE "[.][^.]*$" "" module_name "${ARG_OUTPUT}")
    set_target_properties(${target} PROPERTIES MODULE_NAME ${module_name} PICTURE_WIDTH "${ARG_PICTURE_WIDTH}")
  else()
    set(out_dir ${CMAKE_BINARY_DIR}/test_modules)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${ARG_OUTPUT}" SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${out_dir} LIBRARY_OUTPUT_DIRECTORY ${out_dir}
    CXX_VISIBILITY_PRESET hidden)
  if(ARG_DESCRIPTION)
    add_version_resource(${target} DESCRIPTION "${ARG_DESCRIPTION}")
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
