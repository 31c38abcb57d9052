// The program's arguments and its console: one interface, one implementation
// per platform (platform/posix, platform/win32), picked by the build.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, as UTF-8 (file_names.h). Natively
// argv as the shell gave it. On Windows the wide command line, split by the
// system's own rules but for one: a backslash that ends a quoted argument
// ("C:\Gauges\" as a folder is often written) stays a backslash and the
// quote closes the argument, where the system's rules would take the quote
// for a character of the name and run the rest of the line into it.
std::vector<std::string> program_arguments(int argc, char** argv);

// Before the first output: the console shows the UTF-8 the host writes
// (Windows: its output code page set to UTF-8; natively nothing to do).
void prepare_console();

// After a command that failed: when the console is the program's own (a
// double-click or a file dropped on panelhost.exe opened it, and it closes
// with the program), waits for a key so that the message can be read.
void hold_console_after_error();

} // namespace platform
