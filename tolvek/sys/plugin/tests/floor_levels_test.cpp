// A floor's storey height and bottom elevation as its properties 2 and 3 answer them, and 0 for
// no floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_levels.h"

namespace {

// Writes as the host's floor does: 16 bits of height, 32 of elevation, and nothing more, so
// that a reader with a wider or unsigned word would show in the answer.
class FloorLevelsFloor : public sys::HandledObject {
public:
    bool GetProperty(int key, void* out) const override {
        if (key == 2) std::memcpy(out, &height, sizeof height);
        if (key == 3) std::memcpy(out, &bottom, sizeof bottom);
        return key == 2 || key == 3;
    }

    std::int16_t height = 0;
    std::int32_t bottom = 0;
};

TEST(FloorLevels, TheHeightIsSixteenSignedBitsAndTheElevationThirtyTwo) {
    struct Case {
        std::int16_t height;
        std::int32_t bottom;
    };
    // -1 in 16 bits would read 65535 from a zeroed unsigned or 32-bit word; 100000 needs more
    // than 16 bits, so an elevation read narrow would show.
    const Case cases[] = {{3000, -4500}, {-1, 100000}, {INT16_MIN, INT32_MIN}, {INT16_MAX, INT32_MAX}};
    for (const Case& c : cases) {
        FloorLevelsFloor floor;
        floor.height = c.height;
        floor.bottom = c.bottom;
        EXPECT_EQ(sys::FloorStoreyHeight(&floor), c.height) << c.height;
        EXPECT_EQ(sys::FloorBottomElevation(&floor), c.bottom) << c.bottom;
    }
}

TEST(FloorLevels, NoFloorReadsZero) {
    EXPECT_EQ(sys::FloorStoreyHeight(nullptr), 0);
    EXPECT_EQ(sys::FloorBottomElevation(nullptr), 0);
}

} // namespace
