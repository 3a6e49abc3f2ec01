// The door stirrup entity's side of the generation: whether two entities are the same shape
// (and so merge), what a merge keeps, and the segment lengths the rebar list shows, measured
// against the sized section or taken from the stirrup's own list.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"

namespace pellimor {
namespace {

using Path = std::vector<sys::PolyVertex>;

// The first corner is repeated at the end, so the path has five vertices and four segments and
// counts as closed.
Path Hoop(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}}; }

// Sizes the length list by kind: one entry for a tie (2), two for a hoop (1), otherwise one per
// path segment. The entries stay zero because the shape tests depend on how many there are. The
// single group of two stations feeds the count in the merge test.
CMenKan_GuJin Bar(std::uint8_t kind, const Path& path) {
    CMenKan_GuJin bar(7);
    bar.kind = kind;
    bar.gradeDiameter = sys::GradeDiameter(3, 10);
    bar.startHook = 3;
    bar.endHook = 3;
    bar.segmentLengths.assign(kind == 2 ? 1 : kind == 1 ? 2 : path.size() - 1, 0);
    bar.paths = {path};
    bar.stationGroups = {{50, 150}};
    return bar;
}

// The sides match in either order. Against 500, a side of 500.2 is off by 0.04 percent and passes,
// while 501 is off by 0.2 percent and fails.
TEST(DoorStirrupShape, HoopsAlikeEitherWayRoundWithinATenthOfAPercent) {
    struct Case {
        double w, h;
        bool same;
    } cases[] = {{300, 500, true}, {500, 300, true}, {300, 500.2, true}, {300, 501, false}, {301, 500, false}};
    const CMenKan_GuJin mine = Bar(1, Hoop(300, 500));
    for (const Case& c : cases)
        EXPECT_EQ(mine.IsSameShape(Bar(1, Hoop(c.w, c.h))), c.same) << c.w << " x " << c.h;
}

TEST(DoorStirrupShape, TiesByLengthAndBulgeOtherPathsByTheirTurns) {
    const CMenKan_GuJin tie = Bar(2, {{0, 0}, {300, 0}});
    // The second tie is 380.1 - 80 = 300.1 long, about 0.03 percent over 300, so neither its
    // position nor its upright direction matters.
    EXPECT_TRUE(tie.IsSameShape(Bar(2, {{50, 80}, {50, 380.1}}))) << "a tie anywhere, any direction";
    EXPECT_FALSE(tie.IsSameShape(Bar(2, {{0, 0}, {301, 0}})));
    // Same end points, but the bulge of 0.5 on the first vertex makes the segment an arc.
    EXPECT_FALSE(tie.IsSameShape(Bar(2, {{{0, 0}, 0.5f}, {{300, 0}, 0}})));

    // An open U and the same U mirrored, reversed and moved; a U of other depth is not.
    const Path u = {{0, 300}, {0, 0}, {400, 0}, {400, 300}};
    const CMenKan_GuJin open = Bar(3, u);
    EXPECT_TRUE(open.IsSameShape(Bar(3, {{1000, 300}, {1000, 0}, {600, 0}, {600, 300}})));
    EXPECT_TRUE(open.IsSameShape(Bar(3, {{400, 300}, {400, 0}, {0, 0}, {0, 300}})));
    EXPECT_FALSE(open.IsSameShape(Bar(3, {{0, 300}, {0, 0}, {500, 0}, {500, 300}})));
    // This path also has four vertices, but its last one returns to the first.
    EXPECT_FALSE(open.IsSameShape(Bar(3, {{0, 300}, {0, 0}, {400, 0}, {0, 300}}))) << "closed against open";
}

TEST(DoorStirrupShape, BarTypeHooksKindCountsAndNameMustAgree) {
    const CMenKan_GuJin mine = Bar(1, Hoop(300, 500));
    // Each call alters a fresh copy of an otherwise equal hoop, so a mismatch can come from that
    // one change alone.
    const auto differs = [&](auto change) {
        CMenKan_GuJin other = Bar(1, Hoop(300, 500));
        change(other);
        return !mine.IsSameShape(other);
    };
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.gradeDiameter = sys::GradeDiameter(3, 8); }));
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.gradeDiameter = sys::GradeDiameter(2, 10); }));
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.startHook = 2; }));
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.endHook = 4; }));
    // The added entry is zero like the others, so the number of lengths alone makes the
    // difference.
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.segmentLengths.push_back(0); }));
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.name = L"箍筋和拉筋@150"; }));
    EXPECT_TRUE(differs([](CMenKan_GuJin& b) { b.paths[0].pop_back(); }));
    EXPECT_FALSE(differs([](CMenKan_GuJin& b) { b.stationGroups = {{1, 2, 3}}; })) << "stations do not count";
}

TEST(DoorStirrupShape, AMergeAppendsTheOthersGroupsThenItsPaths) {
    CMenKan_GuJin mine = Bar(1, Hoop(300, 500));
    CMenKan_GuJin other = Bar(1, Hoop(500, 300));
    other.stationGroups = {{250}, {350, 450}};
    // A second path of another size shows that the merge takes over every path of the other entity
    // without comparing shapes again.
    other.paths.push_back(Hoop(1, 1));
    mine.MergeFrom(other);
    EXPECT_EQ(mine.stationGroups, (std::vector<std::vector<std::int32_t>>{{50, 150}, {250}, {350, 450}}));
    ASSERT_EQ(mine.paths.size(), 3u);
    EXPECT_DOUBLE_EQ(mine.paths[1][1].point.x, 500);
    // The count adds up the stations in the groups, 2 + 1 + 2, and not the three groups or three
    // paths.
    EXPECT_EQ(mine.GetCount(nullptr, 0), 5);
}

// Measures stirrups drawn in a 400 x 600 section. Covers run top, bottom, then the two sides; the
// reduced set is 10 smaller throughout, so a length shows which set was used.
class DoorStirrupLengths : public ::testing::Test {
protected:
    DoorStirrupLengths() {
        const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
        outline = BianKuang_Base(box, 4);
        outline.OffsetEdges(40);
    }
    CMenKan_GuJin Measured(const Path& path, const std::vector<std::int32_t>* own = nullptr) {
        const GuJin_Base stirrup(path.data(), static_cast<int>(path.size()),
                                 sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 3, 3, own);
        CMenKan_GuJin bar(7);
        // The stale entry must vanish, which proves that the lengths are replaced and not appended
        // to.
        bar.segmentLengths = {999};
        bar.TakeSegmentLengths(outline, stirrup, covers, reduced);
        return bar;
    }
    BianKuang_Base outline;
    const int covers[4] = {50, 40, 50, 60};
    const int reduced[4] = {40, 30, 40, 50};
};

TEST_F(DoorStirrupLengths, AHoopBySidesATieAcrossLessItsOwnCovers) {
    // The stirrup line 40 inside the outline; the sides come out as the section less the covers.
    const CMenKan_GuJin hoop = Measured({{40, 40}, {360, 40}, {360, 560}, {40, 560}, {40, 40}});
    EXPECT_EQ(hoop.kind, 1);
    // The drawn sides are 320 and 520, so these lengths come from the section and its covers, not
    // from the path.
    EXPECT_EQ(hoop.segmentLengths, (std::vector<std::int32_t>{290, 510})) << "400 - 50 - 60, 600 - 50 - 40";
    const CMenKan_GuJin tie = Measured({{40, 300}, {360, 300}});
    EXPECT_EQ(tie.kind, 2);
    // A tie takes the reduced covers of the two sides; the ordinary ones would give 290.
    EXPECT_EQ(tie.segmentLengths, (std::vector<std::int32_t>{310})) << "400 - 40 - 50";
}

TEST_F(DoorStirrupLengths, ASixVertexStirrupsLevelLegsUnderTheFloorLineAreTakenAsDrawn) {
    const CMenKan_GuJin u = Measured({{-300, -160}, {40, -160}, {40, 560}, {360, 560}, {360, -160}, {705.6, -160}});
    EXPECT_EQ(u.kind, 3);
    ASSERT_EQ(u.segmentLengths.size(), 5u);
    EXPECT_EQ(u.segmentLengths[0], 340);
    // The drawn leg is 705.6 - 360 = 345.6, and the fraction is dropped, not rounded.
    EXPECT_EQ(u.segmentLengths[4], 345);
    EXPECT_EQ(u.segmentLengths[2], 290) << "the top side measured as a stirrup side";
    // Above the floor line the level legs are measured too.
    const CMenKan_GuJin high = Measured({{100, 40}, {40, 40}, {40, 560}, {360, 560}, {360, 40}, {300, 40}});
    // 60 is the drawn leg, 100 - 40, which would come back if level legs were copied at any
    // height.
    EXPECT_NE(high.segmentLengths[0], 60);
}

TEST_F(DoorStirrupLengths, AStirrupsOwnListIsTakenAsItStands) {
    const std::vector<std::int32_t> own = {123, 456};
    // Measuring this hoop would give 290 and 510, so finding 123 and 456 shows that the own list
    // takes precedence.
    const CMenKan_GuJin bar = Measured({{40, 40}, {360, 40}, {360, 560}, {40, 560}, {40, 40}}, &own);
    EXPECT_EQ(bar.kind, 1) << "the kind is still the path's";
    EXPECT_EQ(bar.segmentLengths, own);
}

} // namespace
} // namespace pellimor
