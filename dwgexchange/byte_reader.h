// exchange::ByteReader: reads little-endian fields from bytes that came from outside (a reader
// process's stream, a record the host hands over) without ever reading past their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace exchange {

// A read that does not fit marks the reader failed and answers 0 (or empty); every later read
// does the same, so a caller reads all its fields and tests Ok() once.
class ByteReader {
public:
    ByteReader(const void* data, std::size_t size)
        : data_(static_cast<const std::uint8_t*>(data)), size_(data ? size : 0) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return ok_ && position_ == size_; }
    std::size_t Remaining() const { return ok_ ? size_ - position_ : 0; }
    std::size_t Position() const { return position_; }

    std::uint8_t U8() {
        if (!Take(1)) return 0;
        return data_[position_++];
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    double F64() {
        const std::uint64_t bits = Unsigned(8);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // n raw bytes.
    std::string Bytes(std::size_t n) {
        if (!Take(n)) return {};
        std::string out(reinterpret_cast<const char*>(data_ + position_), n);
        position_ += n;
        return out;
    }
    // The var-uint of a counted text: 7 bits a byte, lowest group first; at most 5 bytes.
    std::uint32_t VarUint() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = U8();
            if (!ok_) return 0;
            v |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return v;
        }
        ok_ = false;
        return 0;
    }
    void Fail() { ok_ = false; }

private:
    // Compared with what remains, never as position + n, which could wrap.
    bool Take(std::size_t n) {
        if (!ok_ || n > size_ - position_) {
            ok_ = false;
            return false;
        }
        return true;
    }
    std::uint64_t Unsigned(int bytes) {
        if (!Take(static_cast<std::size_t>(bytes))) return 0;
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | data_[position_ + static_cast<std::size_t>(i)];
        position_ += static_cast<std::size_t>(bytes);
        return v;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

} // namespace exchange
