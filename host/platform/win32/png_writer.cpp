// PNG files written by stb_image_write (Debian's libstb-dev, header only):
// the pixels are turned into RGBA bytes a row at a time and the encoder's
// output goes to a file this code opens, so a failed open or write is named.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/picture.h"
#include "platform/win32/system_text.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {
namespace {

struct Output {
    std::FILE* file;
    bool failed = false;
};

void write_bytes(void* context, void* data, int size) {
    auto* out = static_cast<Output*>(context);
    if (!out->failed && std::fwrite(data, 1, static_cast<size_t>(size), out->file) != static_cast<size_t>(size))
        out->failed = true;
}

} // namespace

bool write_png(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
               std::string& error) {
    // Every pixel is opaque or 0, so premultiplied and straight alpha agree.
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* in = pixels + static_cast<size_t>(y) * stride;
        unsigned char* out = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int32_t x = 0; x < width; ++x, out += 4) {
            out[0] = static_cast<unsigned char>(in[x] >> 16);
            out[1] = static_cast<unsigned char>(in[x] >> 8);
            out[2] = static_cast<unsigned char>(in[x]);
            out[3] = static_cast<unsigned char>(in[x] >> 24);
        }
    }
    Output out{_wfopen(wide(path).c_str(), L"wb")};
    if (out.file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    errno = 0;
    bool encoded = stbi_write_png_to_func(write_bytes, &out, width, height, 4, rgba.data(), width * 4) != 0;
    bool closed = std::fclose(out.file) == 0;
    if (encoded && !out.failed && closed) return true;
    error = !encoded ? "out of memory" : errno != 0 ? std::strerror(errno) : "write error";
    _wremove(wide(path).c_str());
    return false;
}

} // namespace platform
