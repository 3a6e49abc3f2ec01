// The zones of a column's height: merging intervals, the beams framing into a column, and
// the column's plan measures.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/column_zones.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// Each list is merged in place and comes back sorted by its lower end. Ranges that only share an
// end, such as 1600, become one; in the fifth case {5, 25} bridges {0, 10} and {20, 30}, so all
// three collapse to {0, 30}.
TEST(ColumnZones, IntervalsMergeWhenTheyOverlapOrTouch) {
    const struct {
        std::vector<ColumnZone> in, out;
    } cases[] = {
        {{{1000, 1600}, {1600, 2200}}, {{1000, 2200}}},
        {{{2500, 2600}, {1000, 1200}}, {{1000, 1200}, {2500, 2600}}},
        {{{1000, 3000}, {1500, 2000}}, {{1000, 3000}}},
        {{{1500, 2000}, {1000, 3000}}, {{1000, 3000}}},
        {{{0, 10}, {20, 30}, {5, 25}}, {{0, 30}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<ColumnZone> zones = c.in;
        MergeOverlappingRanges(zones);
        EXPECT_EQ(zones, c.out);
    }
}

TEST(ColumnZones, PlanMeasures) {
    CZhuGouJian column;
    // The result is the longest edge plus 0.5, so a column without an outline gives 0.5 and the
    // 400 x 700 one below gives 700.5.
    EXPECT_EQ(MaxOutlineEdge(column), 0.5);
    // The -1 corners serve as a marker that shows whether the call wrote to the box.
    sys::Bound2d box({-1, -1}, {-1, -1});
    PlanBoxIn(column, box, sys::Matrix44());
    EXPECT_EQ(box.min.x, -1) << "no outline: untouched";
    const sys::PolyVertex outline[] = {{0, 0}, {400, 0}, {400, 700}, {0, 700}};
    column.sectionOutlines.emplace_back(outline, 4);
    EXPECT_EQ(MaxOutlineEdge(column), 700.5);
    column.placement = sys::Matrix44::Translation(1000, 2000, 0);
    // The passed matrix applies on top of the column's placement: x starts at 0 + 1000 + 10 = 1010
    // and y ends at 700 + 2000 = 2700. The old -1 corner is replaced, not extended.
    PlanBoxIn(column, box, sys::Matrix44::Translation(10, 0, 0));
    EXPECT_DOUBLE_EQ(box.min.x, 1010);
    EXPECT_DOUBLE_EQ(box.max.y, 2700);
}

TEST(ColumnZones, TheBeamsAtAColumn) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    constexpr std::uint64_t kFloor = 0x200;
    project.document.database.Store(kFloor, &floor);
    std::vector<std::unique_ptr<StubMember>> beams;
    // The handle uses the size after the push, so beams get 0x1001, 0x1002 and so on, the same in
    // the database and the floor's list. Holding them by pointer keeps the returned references
    // valid as the vector grows.
    const auto add = [&](std::int32_t bottom, std::int32_t top) -> StubMember& {
        beams.push_back(std::make_unique<StubMember>("ZrdFoucs"));
        StubMember& beam = *beams.back();
        // A span along x through the column box {0..400, 0..400}.
        beam.spans = {{sys::Bound2d({-2000, 100}, {2000, 300}), top - bottom, top, Square(-2000, 100, 200), bottom}};
        // The outline covers the same 4000 x 200 rectangle as the span's box.
        beam.spans[0].outline = {sys::PolyVertex(-2000, 100), sys::PolyVertex(2000, 100), sys::PolyVertex(2000, 300),
                                 sys::PolyVertex(-2000, 300)};
        project.document.database.Store(0x1000 + beams.size(), &beam);
        floor.entities.push_back(0x1000 + beams.size());
        return beam;
    };
    StubMember& under = add(-600, 0);
    StubMember& middle = add(1400, 2000);
    add(3500, 4000); // above the column's 3000
    const sys::Bound2d box({0, 0}, {400, 400});
    std::int32_t Bb = 2147483647, Bd = 2147483647;
    std::vector<ColumnZone> joints;
    EXPECT_EQ(FindBeamsAtColumn(kFloor, box, 0, 3000, false, Bb, Bd, &joints), &middle);
    EXPECT_EQ(Bb, -600) << "the beam under the column bottom supports it";
    // Both beams within reach are 600 deep: 0 - (-600) and 2000 - 1400.
    EXPECT_EQ(Bd, 600);
    EXPECT_EQ(joints, (std::vector<ColumnZone>{{1400, 2000}})) << "a support whose top is the bottom is no joint";
    (void)under;
    // The previous call wrote to both values, so they are reset to the largest int32 first. The
    // beams span only y 100 to 300 of the box's 0 to 400, hence no match.
    Bb = Bd = 2147483647;
    EXPECT_EQ(FindBeamsAtColumn(kFloor, box, 0, 3000, true, Bb, Bd, nullptr), nullptr)
        << "a construction column takes only a beam that covers its box";
    EXPECT_EQ(FindBeamsAtColumn(0, box, 0, 3000, false, Bb, Bd, nullptr), nullptr);
}

} // namespace
} // namespace pellimor
