// ShxReader: header recognition and reads that never leave the data.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/shx/shx_reader.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"

namespace {

using shx_test::Bytes;

// Checks ShxReader against byte arrays built in memory: a parameterised suite feeds it header
// texts, and the plain tests walk values, strings, skips and seeks up to and beyond the end of the
// data. Calls on one reader share its position and its failed state, so the order of the
// expectations inside a test matters.
Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

struct HeaderCase {
    const char* name;
    // A std::string so that a case can carry NUL bytes: the bigfont row passes the length 27,
    // because a bare literal would stop before its final NUL.
    std::string bytes;
    int type;
    int position;
};

class Header : public testing::TestWithParam<HeaderCase> {};

TEST_P(Header, IsRecognisedByItsFullText) {
    const HeaderCase& c = GetParam();
    Bytes b = Text(c.bytes);
    b.resize(b.size() + 6, 0); // the rest of a 30-byte header block
    sys::ShxReader r(b.data(), static_cast<std::int32_t>(b.size()));
    EXPECT_EQ(r.ReadHeader(), c.type);
    // For a header that is not recognised only the type is compared; the position 0 in those rows
    // is not checked.
    if (c.type != 0) {
        EXPECT_EQ(r.Position(), c.position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Header,
    testing::Values(HeaderCase{"shapes10", "AutoCAD-86 shapes 1.0\r\n\x1a", 1, 24},
                    HeaderCase{"shapes11", "AutoCAD-86 shapes 1.1\r\n\x1a", 2, 24},
                    HeaderCase{"bigfont", std::string("AutoCAD-86 bigfont 1.0\r\n\x1a\x08\x00", 27), 3, 27},
                    HeaderCase{"unifont", "AutoCAD-86 unifont 1.0\r\n\x1a", 4, 25},
                    HeaderCase{"lowercase", "autocad-86 shapes 1.0\r\n\x1a", 0, 0},
                    HeaderCase{"bigfontWithoutTail", "AutoCAD-86 bigfont 1.0\r\n\x1a\x09", 0, 0},
                    HeaderCase{"version12", "AutoCAD-86 shapes 1.2\r\n\x1a", 0, 0},
                    HeaderCase{"empty", "", 0, 0}),
    [](const testing::TestParamInfo<HeaderCase>& i) { return std::string(i.param.name); });

TEST(ShxReader, HeaderIsNotReadFromShorterData) {
    const std::string full = "AutoCAD-86 unifont 1.0\r\n\x1a";
    // Tries each proper prefix, from 0 up to 24 of the 25 bytes.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const Bytes b = Text(full.substr(0, n));
        sys::ShxReader r(b.data(), static_cast<std::int32_t>(b.size()));
        EXPECT_EQ(r.ReadHeader(), 0) << n;
    }
    sys::ShxReader none(nullptr, 100);
    EXPECT_EQ(none.ReadHeader(), 0);
}

TEST(ShxReader, ReadsLittleEndianValuesAndStrings) {
    // 2 bytes for the first value, 4 for the second, 3 for "ab" with its NUL and 1 last byte make
    // 10, so nothing remains at the end.
    const Bytes b = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 'a', 'b', 0, 0x7F};
    sys::ShxReader r(b.data(), static_cast<std::int32_t>(b.size()));
    EXPECT_EQ(r.ReadUInt16(), 0x1234);
    EXPECT_EQ(r.ReadUInt32(), 0x12345678u);
    std::string name;
    // The count includes the NUL, the string does not.
    EXPECT_EQ(r.SkipString(&name), 3);
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(r.ReadByte(), 0x7F);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.Remaining(), 0);
}

TEST(ShxReader, AReadPastTheEndFailsForGoodAndReadsNothing) {
    const Bytes b = {1, 2, 3};
    sys::ShxReader r(b.data(), 3);
    EXPECT_EQ(r.ReadUInt16(), 0x0201);
    EXPECT_EQ(r.ReadUInt16(), 0);
    EXPECT_TRUE(r.Failed());
    // The refused read needed 2 bytes with 1 left; it consumed nothing, so the position stays at
    // 2.
    EXPECT_EQ(r.Position(), 2);
    EXPECT_EQ(r.ReadByte(), 0); // the byte is there, but the reader has failed
}

TEST(ShxReader, StringsSkipsAndSeeksStayInside) {
    const Bytes b = {'x', 'y', 'z'};
    {
        sys::ShxReader r(b.data(), 3);
        EXPECT_EQ(r.SkipString(), -1); // no NUL before the end
        EXPECT_TRUE(r.Failed());
    }
    {
        sys::ShxReader r(b.data(), 3);
        EXPECT_FALSE(r.Skip(-1));
    }
    {
        sys::ShxReader r(b.data(), 3);
        // The offset just past the last byte is a valid target; one further is not.
        EXPECT_TRUE(r.Seek(3));
        EXPECT_FALSE(r.Seek(4));
    }
    {
        sys::ShxReader r(b.data(), 3);
        // This offset would be -1 if it were narrowed to a signed 32-bit number.
        EXPECT_FALSE(r.Seek(0xFFFFFFFFu));
        // Filled with 9 so that a refused read can be told from one that copied data or wrote
        // zeros.
        std::uint8_t buffer[4] = {9, 9, 9, 9};
        EXPECT_FALSE(r.ReadBytes(buffer, 4));
        EXPECT_EQ(buffer[0], 9);
    }
}

} // namespace
