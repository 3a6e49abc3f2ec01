// The base-line pieces the stirrup labels are counted against.
#include "plugins/korvath/editor/stirrup_label_pieces.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(StirrupLabelPieces, DenseEndsAndTheMiddle) {
    // 15 rings at 100 from each end; the middle at 200.
    const std::vector<ShapeStirrupZone> zones{{1, 1500, 100, 15, 2}, {0, 2400, 200, 0, 2}, {1, 1500, 100, 15, 2}};
    const Polyline2d base{{0, 0}, {5400, 0}};
    const auto lines = LayZoneLines(base, 0, zones);
    const auto pieces = StirrupLabelPieces(zones, lines, base);
    ASSERT_EQ(pieces.size(), 3u);
    ASSERT_EQ(pieces[0].size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[0][0].x, 5);
    EXPECT_DOUBLE_EQ(pieces[0][1].x, 14 * 100 + 50 + 5);
    // The middle zone drawn in by half the neighbours' spacing and 4.
    ASSERT_EQ(pieces[1].size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[1][0].x, 1500 + 54);
    EXPECT_DOUBLE_EQ(pieces[1][1].x, 3900 - 54);
    // The last zone measured back from the span's end, running forward.
    ASSERT_EQ(pieces[2].size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[2][1].x, 5400 - 5);
    EXPECT_DOUBLE_EQ(pieces[2][0].x, 5400 - 1450 - 5);
}

TEST(StirrupLabelPieces, OneZoneAndNominalLengths) {
    const std::vector<ShapeStirrupZone> one{{0, 3000, 200, 0, 2}};
    const auto lines = LayZoneLines({{0, 0}, {3000, 0}}, 0, one);
    EXPECT_EQ(StirrupLabelPieces(one, lines, {{0, 0}, {3000, 0}}).size(), 1u);
    EXPECT_EQ(NominalZoneLength({1, 999, 100, 15, 0}, true), 1450);
    EXPECT_EQ(NominalZoneLength({1, 999, 100, 15, 0}, false), 1500);
    EXPECT_EQ(NominalZoneLength({1, 999, 100, 0, 0}, true), 999);
}

} // namespace
} // namespace korvath
