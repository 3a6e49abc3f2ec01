// Grouping written-back bars into entities, and the beam's colour after a write-back.
#include "plugins/korvath/editor/row_groups.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

using Groups = std::vector<std::vector<int>>;

TEST(RowGroups, ByRowNumberWithCode6First) {
    const std::vector<RowGroupBar> bars{{2, 0}, {1, 0}, {2, 0}, {1, 6}, {1, 0}};
    EXPECT_EQ(GroupRowBars(bars, BarRowCategory::Top), (Groups{{3}, {1, 4}, {0, 2}}));
    // Side bars share the first group whatever their row.
    EXPECT_EQ(GroupRowBars({{1, 3}, {2, 3}, {3, 0}}, BarRowCategory::Side), (Groups{{0, 1, 2}}));
    EXPECT_TRUE(GroupRowBars({}, BarRowCategory::Bottom).empty());
}

TEST(RowGroups, HangerOnlyEditsKeepTheColour) {
    WrittenKinds k;
    k.hangers = true;
    EXPECT_FALSE(WriteBackSetsColour(k));
    k.top = true;
    EXPECT_TRUE(WriteBackSetsColour(k));
    WrittenKinds stirrups;
    stirrups.stirrups = true;
    EXPECT_TRUE(WriteBackSetsColour(stirrups));
}

} // namespace
} // namespace korvath
