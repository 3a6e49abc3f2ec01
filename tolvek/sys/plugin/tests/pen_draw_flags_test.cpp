#include "tolvek/sys/plugin/pen_draw_flags.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(PenDrawFlags, TheSecondWordOfTheRecordAndNothingWithoutOne) {
    // The record as the layout drawing lays it out: the leading word, then the flags.
    const struct {
        std::uint32_t record[2];
        std::uint32_t flags;
    } cases[] = {
        {{0, 0x01}, 0x01},
        {{0xFFFFFFFF, 0x03}, 0x03},
        {{7, 0}, 0},
        {{0x01, 0x80000002}, 0x80000002},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::PenDrawFlags(c.record), c.flags) << c.record[0];
    EXPECT_EQ(sys::PenDrawFlags(nullptr), 0u);
}

} // namespace
