// Numbers as text, one form for the whole host: what panel files, scenario
// scripts and the command line read, and how the host writes ids and values
// in its messages, dumps and recordings.
#pragma once

#include <cstdint>
#include <string>

namespace core {

bool parse_integer(const std::string& word, int32_t& out); // decimal or 0x-hex, optional sign
bool parse_float(const std::string& word, double& out);    // decimal, nan, inf, -inf, or an integer
bool parse_count(const std::string& word, uint64_t& out);  // a whole number from 0, decimal or 0x-hex

// The shortest decimal that parse_float reads back as the same double; nan, inf, -inf.
std::string format_float(double v);

// An id, event or colour as 0x and upper-case hex digits, at least `digits`
// of them: hex(0x1011C) is "0x1011C", hex(0xFF, 6) is "0x0000FF".
std::string hex(uint32_t v, int digits = 1);
// A value read from a module's records, which may be anything: "0x262",
// "-0x1" (lower case, as the module checks report it).
std::string signed_hex(int64_t v);

} // namespace core
