// The bounded read cursor over SHX font bytes and the recognition of the file header.
#include "tolvek/sys/shx/shx_reader.h"

#include <cstring>

namespace sys {

namespace {

// The length is stored beside the text because the big font header ends in a NUL byte, which a
// string length count would miss.
struct Header {
    const char* text;
    std::int32_t length;
    int type;
};

// The recognised headers, tried in this order against the start of the data.
const Header kHeaders[] = {
    {"AutoCAD-86 shapes 1.0\r\n\x1a", 24, 1},
    {"AutoCAD-86 shapes 1.1\r\n\x1a", 24, 2},
    {"AutoCAD-86 bigfont 1.0\r\n\x1a\x08\x00", 27, 3},
    {"AutoCAD-86 unifont 1.0\r\n\x1a", 25, 4},
};

} // namespace

ShxReader::ShxReader(const std::uint8_t* data, std::int32_t size)
    : data_(data), size_(data != nullptr && size > 0 ? size : 0) {}

// Only checks that n bytes remain; callers advance position_ themselves. Since position_ stays
// within 0 to size_, the subtraction cannot overflow, whereas position_ + n could for a large n.
bool ShxReader::Take(std::int32_t n) {
    if (failed_ || n < 0 || n > size_ - position_) {
        failed_ = true;
        return false;
    }
    return true;
}

int ShxReader::ReadHeader() {
    // The header block is 30 bytes; data shorter than the header it starts with is not
    // that header.
    for (const Header& h : kHeaders) {
        // The size test comes first so that memcmp never reads past the data, nor through a null
        // data_, whose size_ is 0.
        if (size_ >= h.length && std::memcmp(data_, h.text, static_cast<std::size_t>(h.length)) == 0) {
            position_ = h.length;
            return h.type;
        }
    }
    // No match leaves position_ and failed_ untouched, so the caller has to test the result for 0.
    return 0;
}

bool ShxReader::ReadBytes(std::uint8_t* buffer, std::int32_t n) {
    if (!Take(n)) return false;
    if (n > 0) std::memcpy(buffer, data_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return true;
}

std::uint8_t ShxReader::ReadByte() {
    std::uint8_t b = 0;
    ReadBytes(&b, 1);
    return b;
}

std::uint16_t ShxReader::ReadUInt16() {
    std::uint8_t b[2] = {0, 0};
    ReadBytes(b, 2);
    // The low byte comes first: 0x02 0x01 gives 0x0102, or 258.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ShxReader::ReadUInt32() {
    std::uint8_t b[4] = {0, 0, 0, 0};
    ReadBytes(b, 4);
    // Each byte is widened to unsigned before its shift, because a top byte of 0x80 or more does
    // not fit a signed int once shifted by 24.
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t ShxReader::SkipString(std::string* text) {
    if (failed_) return -1;
    const void* nul = size_ > position_
                          ? std::memchr(data_ + position_, 0, static_cast<std::size_t>(size_ - position_))
                          : nullptr;
    if (nul == nullptr) {
        failed_ = true;
        return -1;
    }
    const auto length =
        static_cast<std::int32_t>(static_cast<const std::uint8_t*>(nul) - (data_ + position_));
    if (text != nullptr)
        text->assign(reinterpret_cast<const char*>(data_ + position_), static_cast<std::size_t>(length));
    position_ += length + 1;
    // Counts the NUL: "info" answers 5, an empty string 1.
    return length + 1;
}

bool ShxReader::Skip(std::int32_t n) {
    if (!Take(n)) return false;
    position_ += n;
    return true;
}

bool ShxReader::Seek(std::uint32_t offset) {
    // Comparing as unsigned makes an offset of 2^31 or more fail here instead of turning negative
    // in the cast below. Seeking does not revive a failed reader.
    if (failed_ || offset > static_cast<std::uint32_t>(size_)) {
        failed_ = true;
        return false;
    }
    position_ = static_cast<std::int32_t>(offset);
    return true;
}

} // namespace sys
