// PNG files read by stb_image (Debian's libstb-dev, header only) from a file
// this code opens, so a missing file is named by the system's reason: an
// opaque pixel is its colour, anything else becomes transparent.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/picture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace platform {

bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height,
              std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
    bool read_failed = std::ferror(file) != 0;
    std::fclose(file);
    if (read_failed) {
        error = "read error";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (rgba == nullptr) {
        error = "not a PNG, or a damaged one";
        return false;
    }
    width = w;
    height = h;
    pixels.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        pixels[i] = p[3] == 0xFF ? 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] : 0;
    }
    stbi_image_free(rgba);
    return true;
}

} // namespace platform
