#include "plugins/korvath/beam_model/span_notation_block.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr std::uint8_t kHaunchVersion = 1;
constexpr std::uint8_t kHaunchEmptyBit = 0x80;
// Haunch length and height, then its two bar items (or the two skipped groups of the
// oldest haunch layout): the same 12 bytes either way.
constexpr int kHaunchBody = 12;
// Section 6, side bars 10, stirrups 12, tie bars 6, two diagonal-bar sets of 5.
constexpr int kFixedMembers = 6 + 10 + 12 + 6 + 5 + 5;

void Take(sys::ReadStream& stream, std::vector<std::uint8_t>& out, int n)
{
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n));
    if (stream.Read(out.data() + at, n) != n) throw "err";
}

} // namespace

SpanNotationBlock::SpanNotationBlock() { Clear(); }

void SpanNotationBlock::Clear()
{
    bytes_.assign(3 + kFixedMembers, 0);
    bytes_[1] = kHaunchVersion;
    bytes_[2] = kHaunchEmptyBit;
}

bool SpanNotationBlock::IsEmpty() const { return *this == SpanNotationBlock{}; }

void SpanNotationBlock::Write(sys::WriteStream& stream) const
{
    stream.Write(bytes_.data(), static_cast<int>(bytes_.size()));
}

void SpanNotationBlock::Read(sys::ReadStream& stream)
{
    std::vector<std::uint8_t> bytes;
    Take(stream, bytes, 3);
    const std::uint8_t haunchVersion = bytes[1];
    const std::uint8_t haunchFlags = bytes[2];
    if (!(haunchVersion == kHaunchVersion && (haunchFlags & kHaunchEmptyBit) != 0)) Take(stream, bytes, kHaunchBody);
    Take(stream, bytes, kFixedMembers);
    bytes_ = std::move(bytes);
}

} // namespace korvath
