// The numbered queries a footing or pile cap answers, through a member that states its own
// footprint, levels and record: each key fills what its callers read, and the floor's values
// come from the member's floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/foundation_member_query.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {
namespace {

// A 2000 × 1000 block at (100, 200) with its top 300 below its floor's top, 800 high, on floor 10.
class BlockView final : public FoundationMemberView {
public:
    // Floor 10 is the host fixture's floor, which supplies the seismic grade and the top elevation
    // in the queries below.
    std::uint64_t FloorId() const override { return 10; }
    int TopOffset() const override { return -300; }
    // The bottom is the top less the height: 3700 - 800 = 2900.
    void Elevations(int* top, int* bottom) const override {
        *top = 3700;
        *bottom = 2900;
    }
    std::vector<sys::Point2d> Footprint() const override {
        return {{100, 200}, {2100, 200}, {2100, 1200}, {100, 1200}};
    }
    // These levels lie 1000 below those of Elevations, so a query that used the wrong pair would
    // show in the test.
    void BoxLevels(double* top, double* bottom) const override {
        *top = 2700;
        *bottom = 1900;
    }
    // The record is a bare int here, so the query must be given the address of an int.
    void CopyRecord(void* out) const override { *static_cast<int*>(out) = 77; }
    int ConcreteGrade() const override { return 35; }
    // The bottom and top answers differ, so that swapped keys would fail; SteppedView has them the
    // other way round.
    bool RaftBottomBarsBroken() const override { return true; }
    bool RaftTopBarsBroken() const override { return false; }
};

// As the block, with a step drawn above its base and its first tier's height answered.
class SteppedView final : public FoundationMemberView {
public:
    std::uint64_t FloorId() const override { return 10; }
    int TopOffset() const override { return 0; }
    // Left empty because the test of this member asks for no levels.
    void Elevations(int*, int*) const override {}
    std::vector<sys::Point2d> Footprint() const override { return {{0, 0}, {1000, 0}, {1000, 1000}}; }
    void BoxLevels(double*, double*) const override {}
    // Replaces the default of the footprint alone, which BlockView relies on. The step is an open
    // line of two points, so its count differs from the footprint's three.
    void Outlines(std::vector<std::vector<sys::Point2d>>* outlines) const override {
        outlines->push_back(Footprint());
        outlines->push_back({{200, 200}, {800, 200}});
    }
    void CopyRecord(void*) const override {}
    int ConcreteGrade() const override { return 0; }
    bool RaftBottomBarsBroken() const override { return false; }
    bool RaftTopBarsBroken() const override { return true; }
    // The return value says whether the member has such a height. BlockView does not override
    // this, and its height query is refused.
    bool FirstTierHeight(std::int32_t* height) const override {
        *height = 450;
        return true;
    }
};

// Asks one member for each kind of value in turn. The type behind the untyped pointer depends on
// the key, so each call must pass the variable its key expects.
TEST(FoundationMemberQuery, EachKeyFillsWhatItsCallersRead) {
    testing::HostFixture host;
    host.floor.bottomElevation = 1000; // the floor's top: 1000 + 3000
    host.floor.seismicGrade = 3;
    const BlockView block;

    std::int32_t levels[2] = {};
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryElevations, levels));
    EXPECT_EQ(levels[0], 3700);
    EXPECT_EQ(levels[1], 2900);

    sys::Bound2d plan;
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryPlanBound, &plan));
    EXPECT_EQ(plan.min.x, 100);
    EXPECT_EQ(plan.min.y, 200);
    EXPECT_EQ(plan.max.x, 2100);
    EXPECT_EQ(plan.max.y, 1200);

    sys::Bound3d box;
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryBound, &box));
    // The heights come from BoxLevels and the plan extent from the footprint.
    EXPECT_EQ(box.min.z, 1900);
    EXPECT_EQ(box.max.z, 2700);
    EXPECT_EQ(box.max.x, 2100);

    std::vector<std::vector<sys::PolyVertex>> outlines(1); // appended to what the caller holds
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryOutlines, &outlines));
    // One list was there before the call and one was added, so the answer is at index 1.
    ASSERT_EQ(outlines.size(), 2u);
    ASSERT_EQ(outlines[1].size(), 4u) << "the footprint alone";

    int record = 0;
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryParams, &record));
    EXPECT_EQ(record, 77);

    std::int32_t grade = 0;
    ASSERT_TRUE(AnswerFoundationQuery(block, kQuerySeismicGrade, &grade));
    EXPECT_EQ(grade, 3) << "the floor's";
    // The variable still holds 3 from the query before, so 35 shows that this key wrote its own
    // answer.
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryConcreteGrade, &grade));
    EXPECT_EQ(grade, 35) << "the member's";

    // Starts at 9, which is neither answer, so a query that wrote nothing would be noticed.
    std::uint8_t broken = 9;
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryRaftBottomBroken, &broken));
    EXPECT_EQ(broken, 1);
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryRaftTopBroken, &broken));
    EXPECT_EQ(broken, 0);

    // The top of the corners: the floor's top 1000 + 3000 with the member's offset −300.
    std::vector<sys::Point2d> points;
    // The first field receives the top and starts at 0; the second points to the list for the
    // corners.
    FoundationCornerQuery corners{0, &points};
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryCorners, &corners));
    EXPECT_EQ(corners.top, 3700);
    EXPECT_EQ(points, block.Footprint());
    // A null list asks for the top alone, and the query must still succeed.
    FoundationCornerQuery topOnly{0, nullptr};
    ASSERT_TRUE(AnswerFoundationQuery(block, kQueryCorners, &topOnly));
    EXPECT_EQ(topOnly.top, 3700);

    // The -1 shows that a refused query leaves the caller's value untouched.
    std::int32_t height = -1;
    EXPECT_FALSE(AnswerFoundationQuery(block, kQueryHeight, &height)) << "not every member answers it";
    EXPECT_EQ(height, -1);
    // A key that this member does not answer is refused in the same way, and so is a null output
    // pointer.
    EXPECT_FALSE(AnswerFoundationQuery(block, 5, &height));
    EXPECT_FALSE(AnswerFoundationQuery(block, kQueryElevations, nullptr));
}

// Covers the two optional answers, outlines and first tier height, that BlockView leaves at their
// defaults.
TEST(FoundationMemberQuery, AMemberWithAStepGivesItsOwnOutlinesAndHeight) {
    testing::HostFixture host;
    const SteppedView stepped;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    ASSERT_TRUE(AnswerFoundationQuery(stepped, kQueryOutlines, &outlines));
    // The list starts empty here, so both outlines come from the member, footprint first.
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].size(), 3u);
    EXPECT_EQ(outlines[1].size(), 2u);
    std::int32_t height = 0;
    ASSERT_TRUE(AnswerFoundationQuery(stepped, kQueryHeight, &height));
    EXPECT_EQ(height, 450);
    std::uint8_t broken = 0;
    ASSERT_TRUE(AnswerFoundationQuery(stepped, kQueryRaftTopBroken, &broken));
    // The variable starts at 0, so the 1 must come from the member's top bars answer.
    EXPECT_EQ(broken, 1);
}

} // namespace
} // namespace korvath
