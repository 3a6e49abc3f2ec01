// The colour word: tags, components and the RGB test.
#include <gtest/gtest.h>

#include <cstdint>

#include "tolvek/sys/entity/color.h"

namespace {

using sys::Color;

TEST(Color, Words) {
    const struct {
        Color color;
        std::uint32_t value;
        std::uint32_t rgb;
        bool isRgb;
    } cases[] = {
        {Color(), 0xC8000000u, 0x000000u, false},
        {Color::FromRgb(1, 2, 3), 0xC2030201u, 0x030201u, true},
        {Color::FromRgb(0, 0, 0), 0xC2000000u, 0x000000u, true},
        {Color::FromRgb(255, 255, 255), 0xC2FFFFFFu, 0xFFFFFFu, true},
        // As read back from an entity record: tag 0.
        {Color(0x00FF0000u), 0x00FF0000u, 0xFF0000u, false},
        // A tag that holds the RGB bits and more still counts as RGB.
        {Color(0xC3123456u), 0xC3123456u, 0x123456u, true},
        {Color(0x42123456u), 0x42123456u, 0x123456u, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.color.Value(), c.value);
        EXPECT_EQ(c.color.Rgb(), c.rgb) << std::hex << c.value;
        EXPECT_EQ(c.color.IsRgb(), c.isRgb) << std::hex << c.value;
    }
}

TEST(Color, ComponentsAndWholeWordComparison) {
    const Color c = Color::FromRgb(10, 20, 30);
    EXPECT_EQ(c.Red(), 10);
    EXPECT_EQ(c.Green(), 20);
    EXPECT_EQ(c.Blue(), 30);

    Color readBack;
    readBack.Set(c.Rgb());
    EXPECT_EQ(readBack.Rgb(), c.Rgb());
    EXPECT_TRUE(readBack.Differs(c)) << "the tag is part of the word";
    EXPECT_FALSE(Color::FromRgb(10, 20, 30).Differs(c));
}

} // namespace
