// The record block writer: the bytes it hands the raw slot are those the value slots write, and
// a value it has no room for is refused before anything is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/record_block_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Contents(const sys::MemoryStream& s) {
    return Bytes(s.Data(), s.Data() + s.Size());
}

TEST(RecordBlockWriter, WritesTheBytesOfTheValueSlots) {
    const sys::Point2d p{-1.5, 1e300};
    const sys::Point3d q{0.1, -0.0, std::numeric_limits<double>::denorm_min()};
    sys::FileStream slots;
    sys::WriteStream& w = slots;
    w.WriteByte(0xA5);
    w.WriteInt16(-2);
    w.WriteUInt32(0xFEDCBA98u);
    w.WriteInt64(-3);
    w.WriteFloat(-0.41421356f);
    w.WriteDouble(6000.125);
    w.WritePoint2d(p);
    w.WritePoint3d(q);

    sys::RecordBlockWriter<1 + 2 + 4 + 8 + 4 + 8 + 16 + 24> block;
    block.Put(std::uint8_t{0xA5});
    block.Put(std::int16_t{-2});
    block.Put(std::uint32_t{0xFEDCBA98u});
    block.Put(std::int64_t{-3});
    block.Put(-0.41421356f);
    block.Put(6000.125);
    block.PutPoint2d(p);
    block.PutPoint3d(q);
    EXPECT_EQ(block.Size(), 67u);
    sys::FileStream blocks;
    blocks.WriteByte(7); // what the stream held before
    block.WriteTo(&blocks);
    EXPECT_EQ(block.Size(), 0u);
    Bytes expected = Contents(slots);
    expected.insert(expected.begin(), 7);
    EXPECT_EQ(Contents(blocks), expected);

    // Emptied by the write: the block is used again from its start, and an empty one writes
    // nothing.
    block.WriteTo(&blocks);
    block.Put(std::uint16_t{0x0102});
    block.WriteTo(&blocks);
    expected.insert(expected.end(), {0x02, 0x01});
    EXPECT_EQ(Contents(blocks), expected);
}

TEST(RecordBlockWriter, AValueBeyondItsRoomIsRefusedAndNothingOfItWritten) {
    sys::RecordBlockWriter<11> block;
    block.Put(1.0);
    block.Put(std::uint16_t{0xBEEF});
    std::string thrown;
    try {
        block.Put(std::uint16_t{1}); // 2 bytes where 1 is left
    } catch (const char* text) {
        thrown = text;
    }
    EXPECT_EQ(thrown, "err");
    EXPECT_EQ(block.Size(), 10u);
    block.Put(std::uint8_t{0x42}); // the last byte still fits
    sys::FileStream out;
    block.WriteTo(&out);
    const double one = 1.0;
    Bytes expected(reinterpret_cast<const std::uint8_t*>(&one), reinterpret_cast<const std::uint8_t*>(&one) + 8);
    expected.insert(expected.end(), {0xEF, 0xBE, 0x42});
    EXPECT_EQ(Contents(out), expected);
}

} // namespace
