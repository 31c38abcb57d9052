#include "platform/program_arguments.h"

namespace platform {

std::vector<std::string> program_arguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

void prepare_console() {}

// A terminal outlives the program.
void hold_console_after_error() {}

} // namespace platform
