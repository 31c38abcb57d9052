// Fuzz input read as a stream of choices. Past the end every read gives zero,
// so any input, however short, still makes one whole case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }
    bool flag() { return byte() & 1; }
    // True for one byte value in sixteen (never for a zero byte), for the odd case out.
    bool rarely() { return (byte() & 15) == 15; }
    // A count from 0 to `most`.
    uint32_t count(uint32_t most) { return most == 0 ? 0 : uint32_t(byte()) % (most + 1); }

    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(byte()) << (8 * i);
        return v;
    }

    // Usually one of `likely`, else any 32-bit value.
    int32_t int32(std::initializer_list<int32_t> likely) {
        uint8_t pick = byte();
        if (pick < 224 && likely.size() != 0) return likely.begin()[pick % likely.size()];
        return static_cast<int32_t>(u32());
    }

    // An int32 from the small, the edges or anything.
    int32_t any_int32() {
        constexpr int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
        switch (byte() % 8) {
        case 0: return least;
        case 1: return most;
        case 2: return most - int32_t(count(3));
        case 3: return least + int32_t(count(3));
        case 4: return static_cast<int32_t>(u32());
        default: return int32_t(byte()) - 64;
        }
    }

    // A double from the ordinary and the awkward: NaN, infinities, huge, denormal, -0.
    double real() {
        constexpr double specials[] = {
            0.0, -0.0, 1.0, -1.0, 0.5, 11.0, 1e300, -1e300,
            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::max(), 2147483647.5, -2147483648.5, 4294967296.0,
        };
        uint8_t pick = byte();
        if (pick < 128) return specials[pick % (sizeof specials / sizeof specials[0])];
        if (pick < 192) return double(int32_t(u32())) / 64;
        uint64_t bits = uint64_t(u32()) | uint64_t(u32()) << 32;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    std::string text(size_t most) {
        size_t n = count(static_cast<uint32_t>(most > 255 ? 255 : most));
        std::string s;
        for (size_t i = 0; i < n; ++i) s += static_cast<char>(byte());
        return s;
    }

    // What is left, as raw bytes.
    std::string rest() {
        std::string s(reinterpret_cast<const char*>(data_ + position_), size_ - position_);
        position_ = size_;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};
