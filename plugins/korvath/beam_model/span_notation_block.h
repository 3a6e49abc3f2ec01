// SpanNotationBlock: a stand-in for the span's own notation record (section, haunch, side
// bars, stirrups, tie bars and the two diagonal-bar sets) until the notation records exist
// in this module. It keeps the record's stored bytes as they were read, so a span reads,
// compares, copies and writes back its notation unchanged; it interprets none of them.
// PLACEHOLDER: to be replaced by the notation record itself.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

class SpanNotationBlock {
public:
    // The stored form of an empty notation.
    SpanNotationBlock();

    void Clear();
    bool IsEmpty() const;
    // The bytes as read, or those of an empty notation.
    void Write(sys::WriteStream& stream) const;
    // Walks the record's layout (a leading byte, the haunch with its own version and empty
    // flag, then fixed-size members) and keeps its bytes. Throws "err" when it runs out.
    void Read(sys::ReadStream& stream);
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    bool operator==(const SpanNotationBlock&) const = default;

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace korvath
