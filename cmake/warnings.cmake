# The compiler warnings every target of the project is built with, gauge
# modules, host, tests, tools and artwork alike: the top-level CMakeLists.txt
# links each target to this one (link_libraries), so none is left without.
# A switch over an enumeration that misses one of its values is an error: the
# switches over element kinds have no default, so a new kind cannot be left
# unhandled anywhere. Missing field initializers stay quiet: the framework's
# records (a module variable, a gauge's tables) are written naming only the
# fields set.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Werror=switch -Wno-missing-field-initializers)
