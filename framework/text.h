// The modules' one way to format display text: wsprintfA on Windows, snprintf
// elsewhere. Integer and string formats only.
#pragma once

#include "abi.h"

// The host gives every text buffer at least this many bytes.
constexpr int kTextBufferSize = 64;

#if defined(_WIN32)
extern "C" __declspec(dllimport) int __cdecl wsprintfA(char* buffer, const char* format, ...);
#else
#include <stdio.h>
#endif

// Formats into a host text buffer; returns the characters written.
template <class... Args>
inline int format_text(char* buffer, const char* format, Args... args) {
#if defined(_WIN32)
    return wsprintfA(buffer, format, args...);
#else
    return snprintf(buffer, kTextBufferSize, format, args...);
#endif
}
