// The supports of a shaped node, found among stub members of other modules by class name
// and property keys, the anchorage of a bar end into them, and the stirrups and ties that
// make up a number of legs.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/node/node_support_index.h"
#include "plugins/pellimor/node/node_supports.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// The label carries the anchorage formula, in multiples of the diameter set here: with 20, "15d"
// asks for 15 * 20 = 300. The expected lengths below depend on that 20.
DianJin_Base Dot(const wchar_t* formula) {
    DianJin_Base dot(0, 0, true, sys::GradeDiameter());
    dot.SetSpec(sys::GradeDiameter::FromText(L"C20"));
    dot.SetDiameter(20);
    dot.SetLabel(formula);
    return dot;
}

// Two floors of 3000 mm (bottoms 0 and 3000); the node lies on the lower one.
class NodeSupports : public ::testing::Test {
protected:
    // Both floors go into one building, the lower first, and the node's block handle is what
    // places it on the lower one. The upper floor starts out empty, so a test has to add members
    // there itself.
    NodeSupports() : project(L"/tmp") {
        lower.bottomElevation = 0;
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        project.document.database.currentFloor = kLower;
        node.SetBlockHandle(kLower);
    }
    // The support index and the calculation run live outside the fixture, so they are cleared
    // here, while the stub members and floors still exist, and nothing is carried into the next
    // test.
    ~NodeSupports() override {
        ClearNodeSupportIndex();
        ClearCalculationRun();
    }
    // Stores a stub under a fresh handle and lists it on the floor given. Top comes before bottom,
    // both as absolute elevations in mm, not heights over the floor. The database gets a raw
    // pointer, which stays good as the vector grows because each stub is allocated on its own. The
    // caller sets the outlines on the reference returned.
    StubMember& Add(testing::ProjectFloor& floor, const char* name, std::int32_t top, std::int32_t bottom) {
        members.push_back(std::make_unique<StubMember>(name));
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        members.back()->topBottom = std::array<std::int32_t, 2>{top, bottom};
        return *members.back();
    }
    int Anchorage(const sys::Point3d& end, const sys::Point2d& direction, const DianJin_Base* dot = nullptr) {
        // Preset so that a search which finds no support and leaves the length alone reads as -1.
        // A negative length can also come from a support that was found, as the -19 below shows.
        int length = -1;
        AnchorageIntoSupport(end, direction, &node, &length, dot);
        return length;
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
    CZaoXingGouJian node;
};

TEST_F(NodeSupports, AColumnsFarFaceCutsTheRequiredLength) {
    // The column runs from x 1000 to 1600; the bar end lies on its near face.
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(1000, -300, 600)};
    const DianJin_Base plain = Dot(L"");
    const DianJin_Base fifteen = Dot(L"15d");
    // Without a dot, or with one whose formula is empty, the length expected is 150. With 15d it
    // is 300, which the 600 mm deep column has room for.
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}), 150);
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}, &plain), 150);
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}, &fifteen), 300);
    EXPECT_EQ(Anchorage({1570, 0, 2800}, {1, 0}, &fifteen), 5) << "30 from the far face: 30 + 0.5 - 25";
    // 5 + 0.5 - 25 = -19.5 is cut toward zero to -19; rounding down would give -20. The result is
    // not clamped at 0.
    EXPECT_EQ(Anchorage({1595, 0, 2800}, {1, 0}, &fifteen), -19) << "the probe lands on the far face: 5 + 0.5 - 25";
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {-1, 0}), -1) << "pointing away: no support";
}

TEST_F(NodeSupports, OnlyColumnsWallsAndBeamsWithinTheirLevelsCount) {
    // The slab spans the bar's level 2800 and has the right outline, so only its class name rules
    // it out. The wall is of a class that counts, but its top at 2000 is under the bar.
    Add(lower, "CBanGouJian", 3000, 0).outlines = {Square(1000, -300, 600)}; // a slab
    Add(lower, "CQiangGouJian", 2000, 0).outlines = {Square(1000, -300, 600)}; // below the bar
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}), -1);

    Add(lower, "ZrdFoucs", 3000, 2500).outlines = {Square(-400, -300, 400)};
    EXPECT_EQ(Anchorage({0, 0, 2800}, {-1, 0}), 150) << "a beam to the left";
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}), -1) << "the wall is still below the bar";
}

TEST_F(NodeSupports, TheFloorAboveIsTriedWhenTheNodesHasNone) {
    // A wall of the floor above that reaches down to the bar's level.
    Add(upper, "CQiangGouJian", 6000, 2700).outlines = {Square(1000, -100, 200)};
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}), 150);
    const DianJin_Base fifteen = Dot(L"15d");
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}, &fifteen), 175) << "200 + 0.5 - 25";
}

TEST_F(NodeSupports, ACalculationRunFindsTheSameSupportsThroughItsIndex) {
    // This wall shares the column's outline and is added first, so a lookup that stopped at the
    // first outline hit, without checking levels, would miss the column.
    Add(lower, "CQiangGouJian", 2000, 0).outlines = {Square(1000, -300, 600)}; // below the bar
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(1000, -300, 600)};
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(30000, -300, 600)}; // another cell
    Add(lower, "ZrdFoucs", 3000, 2500).outlines = {Square(-400, -300, 400)};
    const DianJin_Base fifteen = Dot(L"15d");
    for (int stamp : {1, 2}) {
        // The named scope keeps the calculation run open until the end of the iteration, so all
        // five lookups fall inside it. The second stamp repeats them in a new run, which has to
        // give the same lengths.
        const CalculationRunScope run(stamp);
        EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}, &fifteen), 300);
        EXPECT_EQ(Anchorage({1570, 0, 2800}, {1, 0}, &fifteen), 5);
        EXPECT_EQ(Anchorage({30000, 0, 2800}, {1, 0}), 150);
        EXPECT_EQ(Anchorage({0, 0, 2800}, {-1, 0}), 150);
        // The column at x 30000 lies ahead in this direction but 10 000 away, and must not be
        // taken as the support.
        EXPECT_EQ(Anchorage({20000, 0, 2800}, {1, 0}), -1);
    }
}

TEST_F(NodeSupports, ANodeOffEveryFloorFindsNothing) {
    Add(lower, "CZhuGouJian", 3000, 0).outlines = {Square(1000, -300, 600)};
    // No floor is stored under this handle. The column on the lower floor would otherwise give
    // 150, and the project's current floor must not stand in for the node's own.
    node.SetBlockHandle(0x999);
    EXPECT_EQ(Anchorage({1000, 0, 2800}, {1, 0}), -1);
}

std::vector<sys::PolyVertex> Path(std::initializer_list<std::array<double, 2>> points) {
    std::vector<sys::PolyVertex> path;
    for (const auto& p : points) path.emplace_back(p[0], p[1]);
    return path;
}

// Compares paths in order, vertex by vertex, so the same loop started at another corner or run the
// other way fails. The sizes are asserted first because the loops index both sides; a failed
// assert leaves this helper only, not the calling test.
void ExpectPaths(const std::vector<std::vector<sys::PolyVertex>>& got,
                 const std::vector<std::vector<sys::PolyVertex>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].size(), want[i].size()) << "path " << i;
        for (std::size_t k = 0; k < got[i].size(); ++k) {
            EXPECT_NEAR(got[i][k].point.x, want[i][k].point.x, 0.01) << "path " << i << " vertex " << k;
            EXPECT_NEAR(got[i][k].point.y, want[i][k].point.y, 0.01) << "path " << i << " vertex " << k;
            EXPECT_EQ(got[i][k].bulge, 0.0f);
        }
    }
}

TEST(NodeStirrupLegs, LegsMakeTiesInnerAndOuterStirrups) {
    // The outer stirrup is this box taken in by 40 on each side, which leaves 400 between its
    // outer legs. Four legs divide that into thirds, so the inner ones stand at a = 173.33 and b =
    // 306.67.
    const sys::Bound2d box(sys::Point2d(0, 0), sys::Point2d(480, 600));
    const auto outer = Path({{40, 40}, {440, 40}, {440, 560}, {40, 560}, {40, 40}});
    const double a = 40 + 400.0 / 3, b = 40 + 800.0 / 3;
    struct Case {
        int legs, grid;
        std::vector<std::vector<sys::PolyVertex>> want;
    } const cases[] = {
        {1, 4, {}},
        {2, 2, {outer}},
        {4, 4, {Path({{b, 40}, {b, 560}, {a, 560}, {a, 40}, {b, 40}}), outer}},
        {3, 3, {Path({{240, 40}, {240, 560}}), outer}},
        {5, 5, {Path({{140, 40}, {140, 560}}), Path({{340, 40}, {340, 560}, {240, 560}, {240, 40}, {340, 40}}), outer}},
        {4, 0, {outer}},
        {4, 1, {outer}},
        // Inner legs on a grid of five: 173 snaps to 140, 307 to 340.
        {4, 5, {Path({{340, 40}, {340, 560}, {140, 560}, {140, 40}, {340, 40}}), outer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.legs << " legs on a grid of " << c.grid);
        // A one-point path stands in the list beforehand, so a layout that cleared the list
        // instead of appending would come out one path short.
        std::vector<std::vector<sys::PolyVertex>> got = {Path({{1, 1}})};
        LayoutStirrupLegs(box, c.legs, c.grid, &got);
        ASSERT_FALSE(got.empty());
        got.erase(got.begin()); // appended after what was there
        ExpectPaths(got, c.want);
    }
}

} // namespace
} // namespace pellimor
