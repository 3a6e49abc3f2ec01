// sys::RegionSet: a set emptied while outlines are being added (as the document does when it
// runs out of time) is still built and finds nothing.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/planar/region_set.h"

namespace {

const std::vector<sys::PolyVertex> kRoomVertices = {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}};

TEST(RegionSet, ClearedWhileAddingBuildsEmpty) {
    sys::RegionSet regions;
    regions.AddOutline(kRoomVertices.data(), static_cast<int>(kRoomVertices.size()), nullptr);
    regions.Clear();
    regions.Build();
    std::vector<sys::Point2d> outline;
    EXPECT_FALSE(regions.FindRegion({500, 400}, outline));
    EXPECT_TRUE(outline.empty());
}

} // namespace
