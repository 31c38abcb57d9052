# The Linux desktop: POSIX and Linux system calls, Cairo and fontconfig for
# texts and pictures, SDL2 on X11 for windows.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO_FONTS REQUIRED IMPORTED_TARGET cairo cairo-ft fontconfig)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

add_library(platform_system STATIC posix/fault_guard.cpp posix/module_library.cpp posix/process_clock.cpp
  posix/x87_control.cpp posix/fpu_state.cpp posix/guarded_pages.cpp exception_text.cpp call_watch.cpp posix/program_arguments.cpp posix/ansi_code_page.cpp linux/folder_watcher.cpp linux/executable_directory.cpp)
target_link_libraries(platform_system PUBLIC ${CMAKE_DL_LIBS})

add_library(platform_text STATIC cairo/text_engine.cpp cairo/font_library.cpp cairo/glyph_set.cpp)
target_link_libraries(platform_text PRIVATE PkgConfig::CAIRO_FONTS)
# The host's font rules go beside panelhost, where default_font_folder() points.
configure_file(cairo/fonts.conf ${CMAKE_BINARY_DIR}/fonts.conf COPYONLY)

add_library(platform_picture STATIC cairo/png_writer.cpp cairo/png_reader.cpp)
target_link_libraries(platform_picture PRIVATE PkgConfig::CAIRO_FONTS)

# SDL2 draws on X11, whose error handler the window system sets for itself.
add_library(platform_window STATIC sdl/window_system.cpp sdl/sdl_cursors.cpp sdl/sdl_events.cpp)
target_link_libraries(platform_window PRIVATE PkgConfig::SDL2 PkgConfig::X11)
