/*
 * Converts nothing: whatever the text, the answer here is nullopt.
 */
#include "platform/ansi_code_page.h"

namespace platform {

std::optional<std::string> utf8_from_ansi_code_page(std::string_view) { return std::nullopt; }

} // namespace platform
