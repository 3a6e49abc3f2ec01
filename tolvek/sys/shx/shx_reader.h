// sys::ShxReader: a bounded read cursor over the bytes of an SHX font held in memory.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

// Font files come from outside, so no read may leave the data: a read that would pass
// the end reads nothing, answers zeros and marks the reader failed for good. The font
// readers check Failed() and give no font for such data. Values are little-endian.
class ShxReader {
public:
    // The caller owns the bytes and keeps them alive while the reader is used.
    ShxReader(const std::uint8_t* data, std::int32_t size);

    // The format type of the header at the start of the data: 1 shape font 1.0, 2 shape
    // font 1.1, 3 big font, 4 unicode font, 0 not recognised. A recognised header leaves
    // the position right after it (24, 24, 27 or 25).
    int ReadHeader();

    bool ReadBytes(std::uint8_t* buffer, std::int32_t n);
    std::uint8_t ReadByte();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    // Reads up to and including the next NUL byte and answers how many bytes that was
    // (the NUL counted), or -1 (and failed) when no NUL comes before the end. The bytes
    // before the NUL go to `text` when one is given.
    std::int32_t SkipString(std::string* text = nullptr);
    // Passes over n bytes.
    bool Skip(std::int32_t n);
    // Moves to an absolute offset, which may be the end of the data but not beyond it.
    bool Seek(std::uint32_t offset);

    std::int32_t Position() const { return position_; }
    std::int32_t Size() const { return size_; }
    std::int32_t Remaining() const { return size_ - position_; }
    bool Failed() const { return failed_; }

private:
    bool Take(std::int32_t n);

    const std::uint8_t* data_;
    std::int32_t size_;
    std::int32_t position_ = 0;
    bool failed_ = false;
};

} // namespace sys
