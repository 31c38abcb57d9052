// Text in the system's ANSI code page (what the editors of the simulator's
// era save), as UTF-8: one interface, one implementation per platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Windows: converted from its own code page (CP_ACP), other than 1252,
// which the caller reads itself so that both hosts read it alike. Natively,
// where no such page is set: nothing.
std::optional<std::string> utf8_from_ansi_code_page(std::string_view bytes);

} // namespace platform
