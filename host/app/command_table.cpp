// The panelhost subcommands, in the order `panelhost --help` lists them.
#include "app/command.h"

namespace app {

extern const Command run_command;
extern const Command inspect_command;
extern const Command soak_command;
extern const Command render_command;
extern const Command view_command;

const Command* const commands[] = {
    &run_command, &inspect_command, &soak_command, &render_command, &view_command, nullptr,
};

} // namespace app
