# The compiler warnings every target of the project is built with, gauge
# modules, host, tests, tools and artwork alike: the top-level CMakeLists.txt
# links each target to this one (link_libraries), so none is left without.
# Missing field initializers stay quiet: the framework's records (a module
# variable, a gauge's tables) are written naming only the fields set.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
