// The columns and walls a door member's diagonals run into, found among stub members by
// class name and property keys on the current floor or the next one, and the chord a line
// cuts through a support polygon.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/node_support_index.h"
#include "plugins/pellimor/renfang/door_diagonal_start.h"
#include "plugins/pellimor/renfang/door_support_anchorage.h"
#include "plugins/pellimor/renfang/renfang_anchor_factor.h"
#include "plugins/pellimor/renfang/door_support_search.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// Two floors of 3000 mm (bottoms 0 and 3000); the current one is the lower.
class DoorSupportSearch : public ::testing::Test {
protected:
    DoorSupportSearch() : project(L"/tmp") {
        ClearNodeSupportIndex();
        ClearCalculationRun();
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        project.document.database.currentFloor = kLower;
    }
    StubMember& Add(testing::ProjectFloor& floor, const char* name, std::int32_t top, std::int32_t bottom) {
        members.push_back(std::make_unique<StubMember>(name));
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        members.back()->topBottom = std::array<std::int32_t, 2>{top, bottom};
        return *members.back();
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
};

TEST_F(DoorSupportSearch, TheFirstFramingMemberJustBeyondThePointAtItsHeight) {
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(5000, 0, 200)};        // elsewhere
    Add(lower, "ZrdFoucs", 3000, 0).outlines = {Square(1000, -300, 600)};        // not framing
    Add(lower, "CZhuGouJian", 1000, 0).outlines = {Square(1000, -300, 600)};     // too low
    StubMember& wall = Add(lower, "CQiangGouJian", 3000, 0);
    wall.outlines = {Square(-5000, 0, 100), Square(1000, -300, 600)};
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(1000, -300, 600)};     // later in the list

    DoorSupportHit hit = FindSupportAt({995, 0, 1500}, {1, 0});
    EXPECT_EQ(hit.support, &wall);
    EXPECT_EQ(hit.polygon, 1);
    hit = FindSupportAt({985, 0, 1500}, {1, 0});
    EXPECT_EQ(hit.support, nullptr) << "10 beyond the point is still outside";
    EXPECT_EQ(hit.polygon, -1);
    EXPECT_EQ(FindSupportAt({1005, 0, 1500}, {-1, 0}).support, nullptr) << "the probe looks back out";
}

TEST_F(DoorSupportSearch, TheNextFloorAnswersAtTheCurrentFloorsHeight) {
    StubMember& column = Add(upper, "CZhuGouJian", 6000, 3000);
    column.outlines = {Square(1000, -300, 600)};
    EXPECT_EQ(FindSupportAt({995, 0, 2800}, {1, 0}).support, nullptr) << "2800 is below the upper column";
    EXPECT_EQ(FindSupportAt({995, 0, 3200}, {1, 0}).support, &column);
    // A member on the current floor wins over one above.
    StubMember& wall = Add(lower, "CQiangGouJian", 6000, 0);
    wall.outlines = {Square(1000, -300, 600)};
    EXPECT_EQ(FindSupportAt({995, 0, 3200}, {1, 0}).support, &wall);
}

// A bar from (0,0) to (2000,0) at 1500 above the floor: the probes lie at x -10 and 2010.
TEST_F(DoorSupportSearch, EndSupportsProbeBeforeTheStartAndBeyondTheEnd) {
    StubMember& left = Add(lower, "CZhuGouJian", 3000, 0);
    left.outlines = {Square(-600, -300, 600)}; // x -600..0
    StubMember& right = Add(lower, "CQiangGouJian", 3000, 0);
    right.outlines = {Square(5000, 0, 100), Square(2000, -300, 600)}; // x 2000..2600 second
    DoorEndSupports ends = FindEndSupports({0, 0, 1500}, {2000, 0, 1500}, {1, 0});
    EXPECT_EQ(ends.start.support, &left);
    EXPECT_EQ(ends.start.polygon, 0);
    EXPECT_EQ(ends.end.support, &right);
    EXPECT_EQ(ends.end.polygon, 1);
    // b's own height does not count: a's 1500 still finds both.
    ends = FindEndSupports({0, 0, 1500}, {2000, 0, 3500}, {1, 0});
    EXPECT_EQ(ends.end.support, &right);
    // Ends 20 inside the bar: the probes miss both supports.
    ends = FindEndSupports({20, 0, 1500}, {1980, 0, 1500}, {1, 0});
    EXPECT_EQ(ends.start.support, nullptr);
    EXPECT_EQ(ends.start.polygon, -1);
    EXPECT_EQ(ends.end.support, nullptr);
    EXPECT_EQ(ends.end.polygon, -1);
}

TEST_F(DoorSupportSearch, EndSupportsSearchTheNextFloorOnlyForTheMissingEnd) {
    StubMember& below = Add(lower, "CZhuGouJian", 6000, 0);
    below.outlines = {Square(-600, -300, 600)};
    StubMember& aboveStart = Add(upper, "CZhuGouJian", 6000, 3000);
    aboveStart.outlines = {Square(-600, -300, 600)};
    StubMember& aboveEnd = Add(upper, "CQiangGouJian", 6000, 3000);
    aboveEnd.outlines = {Square(2000, -300, 600)};
    const DoorEndSupports ends = FindEndSupports({0, 0, 3200}, {2000, 0, 3200}, {1, 0});
    EXPECT_EQ(ends.start.support, &below) << "the current floor's member stays";
    EXPECT_EQ(ends.end.support, &aboveEnd);
}

// The diagonal from B (0,0,0) to A (2000,0,2000), station P at (900,0): the column at
// x 1000..1600 takes the station onto its face at 1000 (the bar moves 100); the limit is
// |X0 - A| + 50 = 1150; half the diagonal 1100 is 388.97.
struct DiagonalStartCase {
    const char* what;
    double wallFrom, wallTo; // a wall behind the column (none when equal)
    int leg;
    double ax, az;
};

TEST_F(DoorSupportSearch, DiagonalStartEndsTheCoverBehindTheLastFramingMemberInLine) {
    const DiagonalStartCase cases[] = {
        {"the column alone: cut 600 - 100", 0, 0, 156, 2211.0325, 2111.0325},
        {"a wall 300 behind it adds its chord", 1600, 1900, 581, 2511.0325, 2411.0325},
        {"framing beyond the limit: moved only", 1600, 2400, 0, 2100, 2000},
    };
    StubMember column("CZhuGouJian");
    column.outlines = {Square(1000, -300, 600)};
    for (const DiagonalStartCase& c : cases) {
        SCOPED_TRACE(c.what);
        members.clear();
        lower.entities.clear();
        if (c.wallTo > c.wallFrom) {
            StubMember& wall = Add(lower, "CQiangGouJian", 3000, 0);
            wall.outlines = {{{c.wallFrom, -300}, {c.wallTo, -300}, {c.wallTo, 300}, {c.wallFrom, 300}}};
        }
        sys::Point3d a{2000, 0, 2000}, b{0, 0, 0}, p{900, 0, 0};
        EXPECT_EQ(FitDiagonalStart(a, b, p, column, 0, 1100, 50), c.leg);
        EXPECT_NEAR(a.x, c.ax, 1e-3);
        EXPECT_NEAR(a.z, c.az, 1e-3);
        EXPECT_DOUBLE_EQ(p.x, 1000);
        EXPECT_DOUBLE_EQ(b.x, 100) << "the second point keeps its offset from the station";
    }

    // A line that misses the column moves nothing.
    StubMember away("CZhuGouJian");
    away.outlines = {Square(1000, 500, 600)};
    sys::Point3d a{2000, 0, 2000}, b{0, 0, 0}, p{900, 0, 0};
    EXPECT_EQ(FitDiagonalStart(a, b, p, away, 0, 1100, 50), 0);
    EXPECT_EQ(a.x, 2000);
    EXPECT_EQ(p.x, 900);
    EXPECT_EQ(FitDiagonalStart(a, b, p, column, 3, 1100, 50), 0) << "no such polygon";
}

// A horizontal bar from (0,0) to (900,0) at height 1500 runs into the column at x 1000..1600
// (seismic 2, C35): 600 deep less the end cover 50 leaves 550.
TEST_F(DoorSupportSearch, HorizontalBarAnchorsStraightOrWithALeg) {
    StubMember column("CZhuGouJian");
    column.outlines = {Square(1000, -300, 600)};
    const sys::Point3d a{0, 0, 1500}, b{900, 0, 1500};
    const sys::Point2d middle{450, 0}, dir{1, 0};

    const sys::GradeDiameter thin(3, 12), thick(3, 25);
    const int thinLength = RenFangAnchorFactor(35, 2, 3, 12), thickLength = RenFangAnchorFactor(35, 2, 3, 25);
    ASSERT_LT(thinLength, 550);
    ASSERT_GT(thickLength, 550 + 15 * 25);

    sys::Point3d end{-1, -1, -1};
    EXPECT_EQ(AnchorIntoSupport(middle, a, b, dir, thin, column, 0, 50, end), 0);
    EXPECT_NEAR(end.x, 1000 + thinLength, 1e-6);
    EXPECT_DOUBLE_EQ(end.z, 1500);
    EXPECT_EQ(AnchorIntoSupport(middle, a, b, dir, thick, column, 0, 50, end), thickLength - 550);
    EXPECT_NEAR(end.x, 1550, 1e-6) << "the cover short of the far face";

    // A wall in line behind the column gives the thick bar room to run straight.
    Add(lower, "CQiangGouJian", 3000, 0).outlines = {{{1600, -300}, {2600, -300}, {2600, 300}, {1600, 300}}};
    EXPECT_EQ(AnchorIntoSupport(middle, a, b, dir, thick, column, 0, 50, end), 0);
    EXPECT_NEAR(end.x, 1000 + thickLength, 1e-6);

    // A line past the column: no anchorage, the end where it was.
    StubMember away("CZhuGouJian");
    away.outlines = {Square(1000, 500, 600)};
    end = {7, 8, 9};
    EXPECT_EQ(AnchorIntoSupport(middle, a, b, dir, thick, away, 0, 50, end), -1);
    EXPECT_EQ(end.x, 7);
}

struct ChordCase {
    sys::Point2d p, dir;
    int expected;
};

TEST(DoorChordLength, TheFirstTwoCrossingsAlongTheLine) {
    // A 600 square at x 1000..1600, y -300..300, and an L of two arms.
    const std::vector<sys::PolyVertex> square = Square(1000, -300, 600);
    const ChordCase cases[] = {
        {{0, 0}, {1, 0}, 600},
        {{1300, 100}, {-1, 0}, 600},       // the point inside, the direction reversed
        {{1300, 0}, {0, 1}, 600},
        {{0, 400}, {1, 0}, 0},             // the line misses
        {{0, 0}, {0.6, 0.8}, 0},           // the line passes below the square
    };
    for (const ChordCase& c : cases) EXPECT_EQ(ChordLength(c.p, c.dir, square), c.expected) << c.p.x << "," << c.p.y;

    const std::vector<sys::PolyVertex> l = {{0, 0}, {1000, 0}, {1000, 200}, {200, 200}, {200, 1000}, {0, 1000}};
    EXPECT_EQ(ChordLength({0, 500}, {1, 0}, l), 200) << "the first two of the line's crossings";
    EXPECT_EQ(ChordLength({0, 100}, {1, 0}, l), 1000);
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, std::vector<sys::PolyVertex>{}), 0);
}

TEST(DoorChordLength, ASupportWithoutThatPolygonGivesNone) {
    StubMember column("CZhuGouJian");
    column.outlines = {Square(1000, -300, 600)};
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, column, 0), 600);
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, column, 1), 0);
    EXPECT_EQ(ChordLength({0, 0}, {1, 0}, column, -1), 0);
}

// Within a calculation run the members come from the plan cells of the run's index: the
// answers are those of the walk over the whole floor, the first in list order among members
// that straddle cells, lie in other cells or stand on the next floor.
TEST_F(DoorSupportSearch, ACalculationRunFindsTheSameMembersThroughItsIndex) {
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(20000, 0, 600)};
    Add(lower, "CQiangGouJian", 3000, 0).outlines = {{{-7000, -100}, {7000, -100}, {7000, 100}, {-7000, 100}}};
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(5800, -300, 600)}; // across the cells at 6000
    Add(lower, "CZhuGouJian", 1000, 0).outlines = {Square(11000, -300, 600)};
    Add(upper, "CZhuGouJian", 6000, 3000).outlines = {Square(11000, -300, 600)};
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(-12600, -300, 600)};
    struct Probe {
        sys::Point3d p;
        sys::Point2d dir;
    } probes[] = {
        {{5995, 0, 1500}, {1, 0}},  {{6205, 0, 1500}, {-1, 0}}, {{5995, 250, 1500}, {1, 0}},
        {{10995, 0, 2800}, {1, 0}}, {{10995, 0, 3200}, {1, 0}}, {{-12000, 0, 500}, {-1, 0}},
        {{20005, 5, 100}, {1, 0}},  {{30000, 0, 100}, {1, 0}},  {{-6995, 0, 100}, {-1, 0}},
    };
    std::vector<DoorSupportHit> walked;
    std::vector<DoorEndSupports> walkedEnds;
    for (const Probe& probe : probes) {
        walked.push_back(FindSupportAt(probe.p, probe.dir));
        walkedEnds.push_back(FindEndSupports(probe.p, {probe.p.x + 600, probe.p.y, probe.p.z}, probe.dir));
    }
    const CalculationRunScope run(41);
    ASSERT_TRUE(CalculationRunOn());
    for (std::size_t i = 0; i < std::size(probes); ++i) {
        const DoorSupportHit hit = FindSupportAt(probes[i].p, probes[i].dir);
        EXPECT_EQ(hit.support, walked[i].support) << i;
        EXPECT_EQ(hit.polygon, walked[i].polygon) << i;
        const DoorEndSupports ends =
            FindEndSupports(probes[i].p, {probes[i].p.x + 600, probes[i].p.y, probes[i].p.z}, probes[i].dir);
        EXPECT_EQ(ends.start.support, walkedEnds[i].start.support) << i;
        EXPECT_EQ(ends.end.support, walkedEnds[i].end.support) << i;
    }
    // The probes meet every kind of answer.
    EXPECT_EQ(walked[0].support, members[1].get()) << "the long wall before the column in the list";
    EXPECT_EQ(walked[2].support, members[2].get());
    EXPECT_EQ(walked[3].support, nullptr);
    EXPECT_EQ(walked[4].support, members[4].get()) << "the next floor";
    EXPECT_EQ(walked[7].support, nullptr);
}

} // namespace
} // namespace pellimor
