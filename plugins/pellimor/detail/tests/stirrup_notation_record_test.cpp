// The stirrup notation's bytes in the detail, stirrup and column section records, in both of
// the module's stream kinds, and the older five-byte form.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

std::wstring StirrupNotationText(const sys::RebarAltDenseSpacingSpec& notation) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(text, true);
    return text;
}

std::vector<std::uint8_t> StirrupNotationBytes(const sys::MemoryStream& stream) {
    return {stream.Data(), stream.Data() + stream.Size()};
}

TEST(StirrupNotationRecord, SixBytesInEitherStreamAndBack) {
    // C10/8@100/200: diameters 10 and 8, the word grade 3 (C) in bits 12-15 over the dense
    // spacing 100, so 0x3064, and the normal spacing 200 = 0x00C8; the words low byte first.
    sys::RebarAltDenseSpacingSpec notation;
    notation.diameterByte = 10;
    notation.secondDiameterByte = 8;
    notation.word = (3 << 12) | 100;
    notation.normalSpacing = 200;
    const std::vector<std::uint8_t> bytes{10, 8, 0x64, 0x30, 0xC8, 0x00};

    sys::MemoryStream memory;
    WriteStirrupNotation(memory, notation);
    EXPECT_EQ(StirrupNotationBytes(memory), bytes);
    memory.Seek(0);
    const sys::RebarAltDenseSpacingSpec fromMemory = ReadStirrupNotation(memory, false);
    EXPECT_EQ(memory.Tell(), 6u);

    sys::FileStream file;
    WriteStirrupNotation(static_cast<sys::WriteStream&>(file), notation);
    EXPECT_EQ(StirrupNotationBytes(file), bytes);
    file.Seek(0);
    const sys::RebarAltDenseSpacingSpec fromFile = ReadStirrupNotation(static_cast<sys::ReadStream&>(file), false);

    for (const sys::RebarAltDenseSpacingSpec& back : {fromMemory, fromFile}) {
        EXPECT_EQ(back.diameterByte, 10);
        EXPECT_EQ(back.secondDiameterByte, 8);
        EXPECT_EQ(back.word, notation.word);
        EXPECT_EQ(back.normalSpacing, 200);
    }
    EXPECT_EQ(StirrupNotationText(fromMemory), L"C10/8@100/200");
}

TEST(StirrupNotationRecord, TheOlderFiveBytesHaveNoSecondDiameter) {
    // C8@100/200 in the older form: diameter 8, word 0x3064, normal 200.
    const std::uint8_t older[] = {8, 0x64, 0x30, 0xC8, 0x00};
    sys::MemoryStream memory;
    sys::FileStream file;
    for (const std::uint8_t b : older) {
        memory.WriteByte(b);
        file.WriteByte(b);
    }
    memory.Seek(0);
    file.Seek(0);
    const sys::RebarAltDenseSpacingSpec a = ReadStirrupNotation(memory, true);
    const sys::RebarAltDenseSpacingSpec b = ReadStirrupNotation(static_cast<sys::ReadStream&>(file), true);
    EXPECT_EQ(memory.Tell(), 5u);
    EXPECT_EQ(file.Tell(), 5u);
    for (const sys::RebarAltDenseSpacingSpec& notation : {a, b}) {
        EXPECT_EQ(StirrupNotationText(notation), L"C8@100/200");
        EXPECT_EQ(notation.secondDiameterByte, 0);
    }
}

TEST(StirrupNotationRecord, AFileRecordCutShortThrows) {
    for (const bool older : {false, true}) {
        sys::FileStream file;
        file.WriteByte(8);
        file.WriteByte(0x64);
        file.WriteByte(0x30);
        file.Seek(0);
        EXPECT_THROW(ReadStirrupNotation(static_cast<sys::ReadStream&>(file), older), const char*) << older;
    }
}

} // namespace
} // namespace pellimor
