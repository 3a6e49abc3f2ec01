// A bar notation in the one word the bar parameter queries hand on, and the comparison of two.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/spec_pair.h"

namespace nostrel {
namespace {

sys::RebarAltSpacingSpec PackedNotationSample() {
    sys::RebarAltSpacingSpec notation;
    notation.diameterByte = 12;                    // 0x0C
    notation.secondDiameterByte = 10;              // 0x0A
    notation.word = static_cast<std::uint16_t>((3 << 12) | 200); // grade 3 @200: 0x30C8
    return notation;
}

TEST(PackedNotation, TheFourBytesAsTheyLieInMemoryAndBack) {
    const sys::RebarAltSpacingSpec notation = PackedNotationSample();
    // Little-endian: 0C, 0A, then the word's low byte C8 and high byte 30.
    EXPECT_EQ(PackedNotation(notation), 0x30C80A0Cu);
    const sys::RebarAltSpacingSpec back = NotationOfPacked(0x30C80A0Cu);
    EXPECT_EQ(back.diameterByte, 12);
    EXPECT_EQ(back.secondDiameterByte, 10);
    EXPECT_EQ(back.word, 0x30C8);
    EXPECT_TRUE(SameAltNotation(back, notation));
}

TEST(PackedNotation, NotationsDifferingInAnyByteAreNotTheSame) {
    const sys::RebarAltSpacingSpec notation = PackedNotationSample();
    sys::RebarAltSpacingSpec first = notation, second = notation, word = notation;
    first.diameterByte = 14;
    second.secondDiameterByte = 0;
    word.word = static_cast<std::uint16_t>((3 << 12) | 150);
    for (const sys::RebarAltSpacingSpec& other : {first, second, word}) {
        EXPECT_FALSE(SameAltNotation(notation, other));
        EXPECT_NE(PackedNotation(notation), PackedNotation(other));
    }
}

} // namespace
} // namespace nostrel
