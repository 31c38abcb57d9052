// panelhost: the stand-in for the simulator's panel system. Each subcommand
// lives in a file of its own; the build lists them in the command table.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/file_arguments.h"
#include "platform/program_arguments.h"

using app::Command;
using app::commands;

namespace {

void print_help() {
    std::printf("usage: panelhost COMMAND [ARGS...]\n"
                "       panelhost [FILE]   opens FILE (a panel file, a panel or aircraft folder, a\n"
                "                          module file) live, as view does; alone, the bundled panel\n"
                "\ncommands:\n");
    for (const Command* const* c = commands; *c != nullptr; ++c) std::printf("  %-10s %s\n", (*c)->name, (*c)->summary);
    std::printf("\n`panelhost COMMAND --help` describes each; --version on any prints the version.\n");
}

const Command* command_named(const std::string& name) {
    for (const Command* const* c = commands; *c != nullptr; ++c)
        if (name == (*c)->name) return *c;
    return nullptr;
}

int run_command(const Command& command, std::vector<std::string> arguments) {
    for (const std::string& argument : arguments)
        if (argument == "--version") {
            std::printf("panelhost %s\n", PANELHOST_VERSION);
            return 0;
        }
    arguments.insert(arguments.begin(), command.name);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    try {
        return command.run(static_cast<int>(arguments.size()), argv.data());
    } catch (const std::bad_alloc&) {
        // A size the machine cannot hold (a huge display, a huge bitmap) ends
        // the command with one line, never an abort.
        std::fprintf(stderr, "panelhost %s: out of memory\n", command.name);
        return 1;
    }
}

int dispatch(const std::vector<std::string>& arguments) {
    const Command* view = command_named("view");
    // A double-click gives no argument, a file dropped on panelhost (or "Open
    // with") its path: both open in view.
    if (arguments.empty() && view != nullptr) return run_command(*view, {});
    if (arguments.empty()) {
        std::fprintf(stderr, "panelhost: no command given (see panelhost --help)\n");
        return 2;
    }
    const std::string& first = arguments[0];
    if (app::is_help(first.c_str())) {
        print_help();
        return 0;
    }
    if (first == "--version") return run_command(*commands[0], {first});
    if (const Command* command = command_named(first))
        return run_command(*command, {arguments.begin() + 1, arguments.end()});
    if (arguments.size() == 1 && view != nullptr && app::opens_in_view(first)) return run_command(*view, arguments);
    if (arguments.size() == 1 && app::names_a_file(first)) {
        std::fprintf(stderr, "panelhost: %s: no such file or folder\n", first.c_str());
        return 2;
    }
    std::fprintf(stderr, "panelhost: unknown command \"%s\" (see panelhost --help)\n", first.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    platform::prepare_console();
    int status = dispatch(platform::program_arguments(argc, argv));
    if (status != 0) platform::hold_console_after_error();
    return status;
}
