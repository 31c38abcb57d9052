# find_package(PanelGauges): the panel gauge framework as installed by
# cmake/framework_package.cmake. Gives add_gauge_module and add_gauge_bitmaps
# (their modules go to <build>/gauges, the folder to open with
# `panelhost view --modules <build>/gauges`), PanelGauges::artwork for the
# bitmap programs of a native build, and PANELHOST, the installed panel host.
get_filename_component(_panel_gauges_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(WIN32)
  enable_language(RC) # the modules' bitmaps and version are resources
endif()
set(GAUGE_OTHER_MODULES_FOLDER gauges)
set(PRODUCT_NAME "${PROJECT_NAME}") # in the Windows files' version resources
include(${CMAKE_CURRENT_LIST_DIR}/gauge_module.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_bitmaps.cmake)
if(NOT WIN32 AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/PanelGaugesArtwork.cmake AND NOT TARGET PanelGauges::artwork)
  include(CMakeFindDependencyMacro)
  find_dependency(PkgConfig)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  include(${CMAKE_CURRENT_LIST_DIR}/PanelGaugesArtwork.cmake)
endif()
find_program(PANELHOST NAMES panelhost panelhost.exe PATHS ${_panel_gauges_prefix}/bin NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
set(PanelGauges_FOUND TRUE)
