# Windows: the Win32 API and GDI alone, plus header-only stb_image_write
# (libstb-dev) for PNG files.
find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT STB_INCLUDE_DIR)
  message(FATAL_ERROR "stb_image_write.h not found: install libstb-dev (bash scripts/setup.sh)")
endif()

add_library(platform_system STATIC win32/fault_guard.cpp win32/module_library.cpp win32/process_clock.cpp
  win32/x87_control.cpp win32/fpu_state.cpp win32/guarded_pages.cpp exception_text.cpp call_watch.cpp win32/folder_watcher.cpp win32/program_arguments.cpp win32/system_text.cpp
  win32/ansi_code_page.cpp win32/quit_thread.cpp)

add_library(platform_text STATIC win32/text_engine.cpp)
target_link_libraries(platform_text PRIVATE gdi32)

add_library(platform_picture STATIC win32/png_writer.cpp win32/png_reader.cpp)
target_include_directories(platform_picture PRIVATE ${STB_INCLUDE_DIR})

add_library(platform_window STATIC win32/window_system.cpp win32/window_thread.cpp win32/win32_cursors.cpp
  win32/win32_keys.cpp)
target_link_libraries(platform_window PRIVATE gdi32 user32 winmm)
