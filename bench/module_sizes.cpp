/*
 * Measures a module file and the bytes its bitmaps occupy, by a different route for each kind. A
 * native module is loaded and its in-memory table walked; a Windows module is never loaded, only
 * parsed from its raw bytes, so it can be measured on another platform. In the parser, reads go
 * through a bounds check first, so a truncated file or a wild offset ends in an exception that
 * names the path.
 */
#include "module_sizes.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/host_error.h"
#include "embedded_bitmaps.h"
#include "platform/module_library.h"

namespace bench {
namespace {

uint64_t file_size(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure by value, so it can be rethrown as a HostError.
    uint64_t size = std::filesystem::file_size(path, error);
    if (error) throw core::HostError(path + ": " + error.message());
    return size;
}

std::vector<unsigned char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw core::HostError(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `end` is one past the last byte wanted, so a field that finishes exactly at the end of the file
// passes.
void need(const std::vector<unsigned char>& bytes, size_t end, const std::string& path) {
    if (end > bytes.size()) throw core::HostError(path + ": not a PE file (cut short)");
}

// A 2- or 4-byte field.
uint32_t little_endian(const std::vector<unsigned char>& bytes, size_t at, size_t width, const std::string& path) {
    need(bytes, at + width, path);
    uint32_t value = 0;
    // Widening to uint32_t before the shift keeps a high fourth byte out of the sign bit of an
    // int. Bytes 50 45 00 00 give 0x4550.
    for (size_t i = 0; i < width; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
    return value;
}

// The bytes of every bitmap resource: the resource tree's BITMAP branch
// (type -> name -> language -> data entry), its data sizes summed.
uint64_t bitmap_resource_bytes(const std::vector<unsigned char>& bytes, size_t tree, const std::string& path) {
    constexpr uint32_t kBitmapType = 2, kSubtree = 0x80000000u;
    constexpr size_t kDirectory = 16, kEntry = 8, kDataSize = 4;
    // The entries of the directory at `at` (an offset into the tree), named entries first.
    auto entries = [&](size_t at, auto visit) {
        size_t count = little_endian(bytes, tree + at + 12, 2, path) + little_endian(bytes, tree + at + 14, 2, path);
        for (size_t i = 0; i < count; ++i) {
            size_t entry = tree + at + kDirectory + i * kEntry;
            visit(little_endian(bytes, entry, 4, path), little_endian(bytes, entry + 4, 4, path));
        }
    };
    uint64_t total = 0;
    entries(0, [&](uint32_t type, uint32_t names) {
        // A named type has its top bit set, so it cannot equal 2.
        if (type != kBitmapType || !(names & kSubtree)) return;
        // Offsets count from the start of the tree, not from the current directory: 0x80000030
        // means the directory at tree + 0x30.
        entries(names & ~kSubtree, [&](uint32_t, uint32_t languages) {
            if (!(languages & kSubtree)) throw core::HostError(path + ": bitmap resource without a language level");
            entries(languages & ~kSubtree, [&](uint32_t, uint32_t data) {
                if (data & kSubtree) throw core::HostError(path + ": bitmap resource tree too deep");
                total += little_endian(bytes, tree + data + kDataSize, 4, path);
            });
        });
    });
    return total;
}

} // namespace

ModuleSize native_module_size(const std::string& path) {
    ModuleSize size;
    size.file = file_size(path);
    std::string error;
    auto library = platform::open_module_library(path, error);
    if (!library) throw core::HostError(path + ": " + error);
    auto* entry = static_cast<const EmbeddedBitmap*>(library->resource_handle());
    if (entry == nullptr) throw core::HostError(path + ": no " GAUGE_BITMAP_TABLE_NAME " table");
    // The table has no count; an entry with null data ends it.
    for (; entry->data != nullptr; ++entry) size.bitmaps += entry->size;
    return size;
}

ModuleSize windows_module_size(const std::string& path) {
    std::vector<unsigned char> bytes = read_file(path);
    ModuleSize size;
    size.file = bytes.size();
    // DOS header -> "PE\0\0" -> COFF header -> optional header -> section table.
    uint32_t pe = little_endian(bytes, 0x3C, 4, path);
    if (little_endian(bytes, pe, 4, path) != 0x00004550) throw core::HostError(path + ": not a PE file");
    uint32_t sections = little_endian(bytes, pe + 6, 2, path);
    uint32_t optional_header = little_endian(bytes, pe + 20, 2, path);
    // 24 is the 4-byte signature plus the 20-byte COFF header. With pe 128 and an optional header
    // of 224, the table starts at 376.
    size_t table = pe + 24 + optional_header;
    constexpr size_t kSectionHeader = 40, kRawPointer = 20;
    for (uint32_t i = 0; i < sections; ++i) {
        size_t header = table + i * kSectionHeader;
        need(bytes, header + kSectionHeader, path);
        // Comparing all eight bytes, padding included, rejects longer names such as ".rsrc1".
        if (std::memcmp(&bytes[header], ".rsrc\0\0\0", 8) == 0)
            size.bitmaps += bitmap_resource_bytes(bytes, little_endian(bytes, header + kRawPointer, 4, path), path);
    }
    return size;
}

} // namespace bench
