// The spacing notations' record form: which bytes stand in what order, and that a read takes
// exactly its own bytes, so that the next field of a record starts where it should.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> SpacingSpecStreamBytes(const sys::FileStream& stream) {
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

// A stream holding bytes, at its start.
void FillSpacingSpecStream(sys::FileStream& stream, const std::vector<std::uint8_t>& bytes) {
    stream.MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    stream.Seek(0);
}

constexpr std::uint8_t kSpacingSpecNextField = 0x5A;

} // namespace

TEST(RebarSpacingSpecStream, TheDiameterByteComesFirstThenTheWordLowByteFirst) {
    struct Case {
        std::uint8_t diameterByte;
        std::uint16_t word;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        // C8@200: grade 3 in bits 12-15, 200 = 0xC8 in bits 0-11, so the word is 0x30C8.
        {0x08, 0x30C8, {0x08, 0xC8, 0x30}},
        // 12.5 mm is 12 with the half bit: 0x8C. D@150 is 0x4000 + 0x096.
        {0x8C, 0x4096, {0x8C, 0x96, 0x40}},
        {0x00, 0xFFFF, {0x00, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        sys::RebarSpacingSpec spec;
        spec.diameterByte = c.diameterByte;
        spec.word = c.word;
        sys::FileStream written;
        sys::WriteSpacingSpec(written, spec);
        EXPECT_EQ(SpacingSpecStreamBytes(written), c.bytes);

        std::vector<std::uint8_t> stored = c.bytes;
        stored.push_back(kSpacingSpecNextField);
        sys::FileStream read;
        FillSpacingSpecStream(read, stored);
        const sys::RebarSpacingSpec back = sys::ReadSpacingSpec(read);
        EXPECT_EQ(back.diameterByte, c.diameterByte);
        EXPECT_EQ(back.word, c.word);
        EXPECT_EQ(read.ReadByte(), kSpacingSpecNextField) << "the read took more or fewer than three bytes";
    }
}

TEST(RebarSpacingSpecStream, TheAlternatingNotationPutsItsSecondDiameterBeforeTheWord) {
    // C10/8@200: diameters 0x0A and 0x08, the word 0x3000 + 0x0C8.
    sys::RebarAltSpacingSpec spec;
    spec.diameterByte = 0x0A;
    spec.secondDiameterByte = 0x08;
    spec.word = 0x30C8;
    sys::FileStream written;
    sys::WriteAltSpacingSpec(written, spec);
    EXPECT_EQ(SpacingSpecStreamBytes(written), (std::vector<std::uint8_t>{0x0A, 0x08, 0xC8, 0x30}));

    // 14.5/12 mm at E@100: 0x8E, 0x0C, then 0x5000 + 0x064.
    sys::FileStream read;
    FillSpacingSpecStream(read, {0x8E, 0x0C, 0x64, 0x50, kSpacingSpecNextField});
    const sys::RebarAltSpacingSpec back = sys::ReadAltSpacingSpec(read);
    EXPECT_EQ(back.diameterByte, 0x8E);
    EXPECT_EQ(back.secondDiameterByte, 0x0C);
    EXPECT_EQ(back.word, 0x5064);
    EXPECT_EQ(read.ReadByte(), kSpacingSpecNextField) << "the read took more or fewer than four bytes";
}
