// The modules' one way to format display text: wsprintfA on Windows (the
// module imports it from the system), the framework's own formatter
// elsewhere. Integer and string formats only.
#pragma once

#include "abi.h"

// The host gives every text buffer at least this many bytes.
constexpr int kTextBufferSize = 64;

#if defined(_WIN32)
extern "C" __declspec(dllimport) int __cdecl wsprintfA(char* buffer, const char* format, ...);
#else
#include "text_formatter.h"
#endif

// Formats into a host text buffer; returns the characters written.
template <class... Args>
inline int format_text(char* buffer, const char* format, Args... args) {
#if defined(_WIN32)
    return wsprintfA(buffer, format, args...);
#else
    const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    return format_into(buffer, kTextBufferSize, format, list, int(sizeof...(Args)));
#endif
}
