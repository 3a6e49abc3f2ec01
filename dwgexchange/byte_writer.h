// exchange::ByteWriter: appends little-endian fields to a byte string (the reader stream, the
// import records handed to the host).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace exchange {

class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v) { Unsigned(v, 2); }
    void U32(std::uint32_t v) { Unsigned(v, 4); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Unsigned(bits, 8);
    }
    void Bytes(std::string_view text) { bytes_.append(text); }

    const std::string& Data() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }
    void Clear() { bytes_.clear(); }

private:
    void Unsigned(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i)
            bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }

    std::string bytes_;
};

} // namespace exchange
