// Stirrup stations along a door member: the closing station at the end only when the rest is
// more than half a spacing, nothing on short members, and no endless loop on a spacing of 0.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/men_kan_stations.h"

namespace pellimor {
namespace {

TEST(MenKanStations, ClosingStationOnlyBeyondHalfASpacing) {
    const struct {
        std::int32_t length, spacing;
        std::vector<std::int32_t> stations;
    } cases[] = {
        {1000, 150, {50, 200, 350, 500, 650, 800, 950}},
        {1000, 200, {50, 250, 450, 650, 850}}, // rest 100 / 200 = 0.5 adds nothing
        {1000, 130, {50, 180, 310, 440, 570, 700, 830, 950}},
        {99, 100, {}},
        {100, 100, {50}},
        {1000, 0, {}},
        {1000, -100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenKanStations(50, 50, c.length, c.spacing), c.stations) << c.length << " @" << c.spacing;
}

} // namespace
} // namespace pellimor
