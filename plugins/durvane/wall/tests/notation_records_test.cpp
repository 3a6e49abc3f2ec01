// The bytes of the one-diameter and the tie notation as the wall records hold them, and their
// reading back.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

sys::RebarTieSpec TieNotationOf(int grade, int diameter, std::uint16_t across, std::uint16_t along, std::uint8_t pattern) {
    sys::RebarTieSpec tie;
    tie.bar = sys::GradeDiameter(grade, diameter);
    tie.spacingAcross = across;
    tie.spacingAlong = along;
    tie.pattern = pattern;
    return tie;
}

// The bytes are copied into the vector because the stream that holds them ends with this function.
std::vector<std::uint8_t> TieNotationBytes(const sys::RebarTieSpec& tie) {
    sys::FileStream s;
    sys::WriteTieSpec(s, tie);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

sys::RebarTieSpec TieNotationFrom(const std::vector<std::uint8_t>& bytes) {
    sys::FileStream s;
    // The qualified name calls the base class's Write directly, so the bytes go in by that
    // function whatever FileStream declares under the same name.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Reading has to start at the first byte, and the write has moved the position past the last
    // one.
    s.Seek(0);
    return sys::ReadTieSpec(s);
}

// A record is seven bytes: grade, diameter, two bytes for each spacing and one for the pattern.
TEST(TieNotationRecord, GradeDiameterBothSpacingsLowByteFirstThenThePatternAndBack) {
    // 600 = 0x0258 and 450 = 0x01C2, 400 = 0x0190; the low byte comes first.
    const struct Case {
        sys::RebarTieSpec tie;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {TieNotationOf(3, 6, 600, 450, 1), {3, 6, 0x58, 0x02, 0xC2, 0x01, 1}},
        {TieNotationOf(1, 8, 400, 400, 0), {1, 8, 0x90, 0x01, 0x90, 0x01, 0}},
        // Any pattern but 0 is the rectangular grid, stored as 1.
        {TieNotationOf(3, 6, 600, 450, 7), {3, 6, 0x58, 0x02, 0xC2, 0x01, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tie.pattern));
        EXPECT_EQ(TieNotationBytes(c.tie), c.bytes);
        // The reader gets the expected bytes, not the ones just written, so the same slip in
        // writer and reader cannot cancel out.
        const sys::RebarTieSpec back = TieNotationFrom(c.bytes);
        EXPECT_EQ(back.bar.grade, c.tie.bar.grade);
        EXPECT_EQ(back.bar.diameter, c.tie.bar.diameter);
        EXPECT_EQ(back.spacingAcross, c.tie.spacingAcross);
        EXPECT_EQ(back.spacingAlong, c.tie.spacingAlong);
        // The pattern is the one field that may come back changed: 7 is written as 1 and reads as
        // 1.
        EXPECT_EQ(back.pattern, c.tie.pattern != 0 ? 1 : 0);
    }
    EXPECT_EQ(TieNotationFrom({3, 6, 0x58, 0x02, 0xC2, 0x01, 2}).pattern, 1) << "a stored 2 reads as the grid";
}

TEST(TieNotationRecord, ARecordCutShortThrows) {
    // Only the pattern byte is missing. What is thrown is a plain const char*, which a handler for
    // std::exception would not catch.
    EXPECT_THROW(TieNotationFrom({3, 6, 0x58, 0x02, 0xC2, 0x01}), const char*);
}

} // namespace
} // namespace durvane
