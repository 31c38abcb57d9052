// panelhost: the stand-in for the simulator's panel system. Each subcommand
// lives in a file of its own; the build lists them in the command table.
#include <cstdio>
#include <cstring>
#include <new>

#include "app/command.h"

using app::Command;
using app::commands;

static void print_help() {
    std::printf("usage: panelhost COMMAND [ARGS...]\n\ncommands:\n");
    for (const Command* const* c = commands; *c != nullptr; ++c) std::printf("  %-10s %s\n", (*c)->name, (*c)->summary);
    std::printf("\n`panelhost COMMAND --help` describes each.\n");
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "panelhost: no command given (see panelhost --help)\n");
        return 2;
    }
    if (app::is_help(argv[1])) {
        print_help();
        return 0;
    }
    for (const Command* const* c = commands; *c != nullptr; ++c)
        if (std::strcmp((*c)->name, argv[1]) == 0) {
            try {
                return (*c)->run(argc - 1, argv + 1);
            } catch (const std::bad_alloc&) {
                // A size the machine cannot hold (a huge display, a huge bitmap) ends
                // the command with one line, never an abort.
                std::fprintf(stderr, "panelhost %s: out of memory\n", argv[1]);
                return 1;
            }
        }
    std::fprintf(stderr, "panelhost: unknown command \"%s\" (see panelhost --help)\n", argv[1]);
    return 2;
}
