// Calling convention and target facts shared by every module record and by the host.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Every routine, callback, handler and host service uses this convention.
#if defined(_WIN32) && !defined(_WIN64)
#define GAUGE_CALL __stdcall
#else
#define GAUGE_CALL
#endif

// True when records must have the layout of the 32-bit Windows panel system.
#if defined(_WIN32) && !defined(_WIN64)
#define GAUGE_ABI_32 1
#else
#define GAUGE_ABI_32 0
#endif

// Exported data records: C linkage, undecorated names.
#if defined(_WIN32)
#define GAUGE_EXPORT extern "C" __declspec(dllexport)
#else
#define GAUGE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Checks an offset derived by hand from the field tables, on the 32-bit target only.
#if GAUGE_ABI_32
#define GAUGE_LAYOUT(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "." #field)
#define GAUGE_SIZE(type, size) static_assert(sizeof(type) == (size), "sizeof " #type)
#else
#define GAUGE_LAYOUT(type, field, offset) static_assert(true)
#define GAUGE_SIZE(type, size) static_assert(true)
#endif

// The host's handle to a module's bitmaps: the module handle on Windows,
// the module's embedded bitmap table elsewhere. Modules only pass it on.
using ResourceHandle = void*;

// Windows colour value 0x00BBGGRR.
constexpr uint32_t RGB(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
