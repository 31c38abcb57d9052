# The framework as a package for a gauge author's own source tree:
#   cmake --install build/<preset> --component framework --prefix PREFIX
# puts into PREFIX
#   share/PanelGauges/framework/  the module framework's headers and entry source
#   share/PanelGauges/cmake/      add_gauge_module, add_gauge_bitmaps, their helpers,
#                                  the mingw toolchain file, make_wine_prefix.cmake (a wine
#                                  prefix that draws the texts as the host does) and
#                                  PanelGaugesConfig.cmake
#   lib/, include/artwork/         the artwork drawing library (native builds)
#   bin/                           panelhost and the files it reads beside itself
# so that an author's CMakeLists.txt says find_package(PanelGauges), then
# add_gauge_module(...) (docs/writing_a_gauge.md). The component stays out of
# the release zip (release/CMakeLists.txt).
set(package_dir share/PanelGauges)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/framework/ DESTINATION ${package_dir}/framework COMPONENT framework)
install(FILES
  ${PROJECT_SOURCE_DIR}/cmake/PanelGaugesConfig.cmake
  ${PROJECT_SOURCE_DIR}/cmake/gauge_module.cmake
  ${PROJECT_SOURCE_DIR}/cmake/gauge_bitmaps.cmake
  ${PROJECT_SOURCE_DIR}/cmake/resource_script.cmake
  ${PROJECT_SOURCE_DIR}/cmake/embed_bitmaps.cmake
  ${PROJECT_SOURCE_DIR}/cmake/compare_bitmaps.cmake
  ${PROJECT_SOURCE_DIR}/cmake/check_bitmaps_drawn.cmake
  ${PROJECT_SOURCE_DIR}/cmake/version_resource.cmake
  ${PROJECT_SOURCE_DIR}/cmake/version_info.rc.in
  ${PROJECT_SOURCE_DIR}/cmake/i686-w64-mingw32.cmake
  ${PROJECT_SOURCE_DIR}/tests/scenarios/make_wine_prefix.cmake
  DESTINATION ${package_dir}/cmake COMPONENT framework)
install(TARGETS panelhost RUNTIME DESTINATION bin COMPONENT framework)
if(WIN32)
  install(FILES ${CMAKE_BINARY_DIR}/DSEG7Classic-Regular.ttf DESTINATION bin COMPONENT framework)
else()
  install(FILES ${CMAKE_BINARY_DIR}/fonts.conf DESTINATION bin COMPONENT framework)
  install(TARGETS artwork project_warnings EXPORT PanelGaugesArtwork ARCHIVE DESTINATION lib COMPONENT framework)
  install(FILES ${PROJECT_SOURCE_DIR}/artwork/bitmap_tool.h ${PROJECT_SOURCE_DIR}/artwork/drawing.h
    ${PROJECT_SOURCE_DIR}/artwork/knob_strip.h ${PROJECT_SOURCE_DIR}/artwork/palette_bitmap.h
    ${PROJECT_SOURCE_DIR}/artwork/pixel_font.h DESTINATION include/artwork COMPONENT framework)
  install(EXPORT PanelGaugesArtwork NAMESPACE PanelGauges:: DESTINATION ${package_dir}/cmake COMPONENT framework)
endif()
