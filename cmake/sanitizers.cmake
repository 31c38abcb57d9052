# Sanitized native builds, chosen by the presets:
#   SANITIZE=ON  everything (modules, host, tests) under AddressSanitizer and
#                UndefinedBehaviorSanitizer, stopping at the first report
#   FUZZ=ON      the same, and the fuzz targets link libFuzzer (fuzz/CMakeLists.txt)
# Both want clang. The gauge modules are shared objects linked with
# --no-undefined, so every binary uses the sanitizer runtime as a shared
# library (-shared-libasan), found through the build tree's rpath.
option(SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FUZZ "Sanitized build with libFuzzer coverage and the fuzz targets" OFF)

if(NOT SANITIZE AND NOT FUZZ)
  return()
endif()
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SANITIZE and FUZZ need a native clang build (the asan and fuzz presets)")
endif()

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -shared-libasan)
add_compile_options(${sanitizers} -fno-omit-frame-pointer)
add_link_options(${sanitizers})

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
  OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${asan_runtime}")
  message(FATAL_ERROR "clang's sanitizer runtime is missing (Debian package libclang-rt-14-dev)")
endif()
get_filename_component(asan_runtime_dir "${asan_runtime}" DIRECTORY)
list(APPEND CMAKE_BUILD_RPATH ${asan_runtime_dir})
