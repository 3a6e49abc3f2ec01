// The members that carry a stair beam's ends, found on the current floor by class name, by an
// outline that holds a corner and by a level range that holds the soffit; and the point test
// they are found by.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/stair_supports.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {
namespace {

using Answer = std::function<bool(int key, void* out)>;

// A floor member whose class name and property answers are chosen per test, so that one type can
// play column, wall and beam. The descriptor points into the object's own name, so a member must
// stay where it was built; the fixture holds each one by unique_ptr for that.
class StairSupportsMember final : public sys::HandledObject {
public:
    StairSupportsMember(const char* className, Answer answer)
        : name_(className), descriptor_{name_.c_str(), &sys::HandledObject::ClassDesc, nullptr},
          answer_(std::move(answer)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override { return answer_(key, out); }

private:
    // Has to be declared before descriptor_: members are initialised in declaration order, and
    // descriptor_ takes name_.c_str().
    std::string name_;
    sys::ClassDescriptor descriptor_;
    Answer answer_;
};

TEST(PointInOutline, InsideOnTheOutlineOrOutside) {
    const std::vector<sys::Point2d> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // The answer is 2 inside, 1 on the outline within its tolerance and 0 outside or for an empty
    // outline.
    EXPECT_EQ(PointInOutline({500, 500}, square), 2);
    EXPECT_EQ(PointInOutline({1500, 500}, square), 0);
    // 0.05 off in both directions is about 0.07 from the corner (1000, 1000).
    EXPECT_EQ(PointInOutline({1000.05, 999.95}, square), 1) << "within 0.1 of a corner";
    EXPECT_EQ(PointInOutline({999.5, 500}, square), 1) << "within 1 of an edge";
    EXPECT_EQ(PointInOutline({500, 0}, square), 1) << "on a horizontal edge";
    EXPECT_EQ(PointInOutline({500, 500}, std::vector<sys::Point2d>{}), 0);
    const std::vector<sys::PolyVertex> loop{{{0, 0}, 0}, {{1000, 0}, 0}, {{1000, 1000}, 0}, {{0, 1000}, 0}};
    EXPECT_EQ(PointInOutline({500, 500}, loop), 2);
}

class StairSupports : public ::testing::Test {
protected:
    static constexpr std::uint64_t kFloor = 50;

    StairSupports() : project_(L"") {
        // Searches give the soffit relative to this elevation while members hold absolute levels:
        // a soffit of 2800 is compared as 5800.
        floor_.bottomElevation = 3000;
        project_.document.database.Store(kFloor, &floor_);
        project_.document.database.currentFloor = kFloor;
    }
    // A member of a square outline round (cx, cy), its levels absolute.
    StairSupportsMember& Add(const char* className, double cx, double cy, int top, int bottom, bool spanAnswers = false) {
        const std::vector<sys::Point2d> square{{cx - 150, cy - 150}, {cx + 150, cy - 150}, {cx + 150, cy + 150},
                                               {cx - 150, cy + 150}};
        const bool column = std::string(className) == "CZhuGouJian";
        // Captures by value, because the answer is called long after the locals of Add are gone.
        members_.push_back(std::make_unique<StairSupportsMember>(className, [=](int key, void* out) {
            switch (key) {
            case support_query::kLevels:
                static_cast<std::int32_t*>(out)[0] = top;
                static_cast<std::int32_t*>(out)[1] = bottom;
                return true;
            case support_query::kColumnOutlines:
                // Columns answer only the column key and the other classes only the general one. A
                // column's first outline is a tiny triangle far away, so a hit near the member has
                // to report outline 1, not 0.
                if (!column) return false;
                *static_cast<std::vector<std::vector<sys::Point2d>>*>(out) = {{{-9e5, -9e5}, {-9e5 + 1, -9e5}, {-9e5, -9e5 + 1}}, square};
                return true;
            case support_query::kOutlines: {
                if (column) return false;
                std::vector<sys::PolyVertex> loop;
                for (const sys::Point2d& p : square) loop.emplace_back(p, 0.0);
                *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {loop};
                return true;
            }
            case support_query::kSpanLevels: {
                // A refusal makes the search fall back on the member's own levels. When the span
                // does answer, its top is 1000 above the member's own, so a test can tell which of
                // the two was used.
                if (!spanAnswers) return false;
                auto* q = static_cast<support_query::SpanElevationQuery*>(out);
                q->top = top + 1000;
                q->bottom = bottom;
                return true;
            }
            default:
                return false;
            }
        }));
        // Counted after the push, so the first member gets 101. members_ never shrinks, so handles
        // stay unique even after a test empties the floor's entities.
        const std::uint64_t handle = 100 + members_.size();
        project_.document.database.Store(handle, members_.back().get());
        floor_.entities.push_back(handle);
        return *members_.back();
    }

    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    std::vector<std::unique_ptr<StairSupportsMember>> members_;
};

TEST_F(StairSupports, AWallStoppingBelowTheSoffitIsPassedOver) {
    // The top at 5800 equals the soffit at 3000 + 2800, and equal is not enough; the second wall
    // reaches 6000. Both have the same outline and the lower one comes first, so only the level
    // can decide.
    Add("CQiangGouJian", 0, 0, 3000 + 2800, 3000);
    StairSupportsMember& tall = Add("CQiangGouJian", 0, 0, 3000 + 3000, 3000);
    // The soffit 2800 above the floor's bottom: the first wall's top is no higher.
    const StairSupport found = FindStairSupports(SupportKind::kWall, 2800, {1000, 1000}, {100, 100});
    EXPECT_EQ(found.entity, &tall);
    EXPECT_EQ(found.outline, 0);
    EXPECT_EQ(FindStairSupports(SupportKind::kWall, 2800, {1000, 1000}, {2000, 2000}).entity, nullptr)
        << "no corner held";
    EXPECT_EQ(FindStairSupports(SupportKind::kColumn, 2800, {100, 100}, {100, 100}).entity, nullptr)
        << "walls are no columns";
}

TEST_F(StairSupports, AColumnStandingOnTheFloorAndTheFirstInFloorOrder) {
    StairSupportsMember& first = Add("CZhuGouJian", 0, 0, 6000, support_query::kFloorBottom);
    Add("CZhuGouJian", 100, 100, 6000, support_query::kFloorBottom);
    // Both columns hold (50, 50), and the second, reaching from -50 to 250, also has (50, 250) on
    // its edge. The first still wins: floor order counts, not the number of corners held.
    const StairSupport found = FindStairSupports(SupportKind::kColumn, 0, {50, 50}, {50, 250});
    EXPECT_EQ(found.entity, &first);
    EXPECT_EQ(found.outline, 1) << "the outline that holds the corner";
    EXPECT_EQ(FindStairSupports(SupportKind::kColumn, -1, {50, 50}, {50, 250}).entity, nullptr)
        << "below the floor's bottom";
}

TEST_F(StairSupports, ABeamAnswersItsFirstSpansLevelsOrItsOwn) {
    StairSupportsMember& spans = Add("ZrdFoucs", 0, 0, 3000 + 2000, 3000 + 1600, true);
    // The soffit is at 5500, above the beam's own top of 5000 but below the 6000 its first span
    // answers.
    EXPECT_EQ(FindStairSupports(SupportKind::kBeam, 2500, {0, 0}, {0, 0}).entity, &spans)
        << "its first span reaches 1000 higher";
    // Takes the first beam off the floor, otherwise it would answer for the plain one.
    floor_.entities.clear();
    StairSupportsMember& plain = Add("ZrdFoucs", 0, 0, 3000 + 2000, 3000 + 1600);
    EXPECT_EQ(FindStairSupports(SupportKind::kBeam, 2500, {0, 0}, {0, 0}).entity, nullptr);
    // A soffit at 4600 is exactly the beam's bottom, and the bottom itself still counts as held.
    EXPECT_EQ(FindStairSupports(SupportKind::kBeam, 1600, {0, 0}, {0, 0}).entity, &plain);
}

// The plan index of a run must answer what the walk of the floor answers: the same member and
// outline, or none, for corners inside, on the edge (within its tolerance), just outside, in
// overlapping members of every kind and at levels that pass some over.
TEST_F(StairSupports, ThePlanIndexOfARunAnswersAsTheWalkOfTheFloor) {
    const char* kinds[] = {"CZhuGouJian", "CQiangGouJian", "ZrdFoucs"};
    std::uint32_t seed = 12345;
    // A fixed seed repeats the same floor and queries on each run with the same build. The low 8
    // bits are dropped because those of such a generator repeat after short cycles.
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 300; ++i) {
        // Members 300 square round points of a 500 grid, so that neighbours touch and overlap.
        const double cx = 500.0 * next(20) + next(3) * 75, cy = 500.0 * next(20) + next(3) * 75;
        const int bottom = 3000 + 100 * next(20);
        Add(kinds[i % 3], cx, cy, bottom + 500 + 100 * next(20), next(7) == 0 ? support_query::kFloorBottom : bottom,
            next(2) == 0);
    }
    const SupportKind all[] = {SupportKind::kColumn, SupportKind::kWall, SupportKind::kBeam};
    // The steps fall on either side of the tolerances of 0.1 at a corner and 1 at an edge: 0.05
    // and 0.99 are within them, 1.5 and 3 beyond.
    const double nudges[] = {0, 0.05, 0.5, 0.99, 1.5, 3, -0.5, -1.5};
    int found = 0;
    for (int q = 0; q < 4000; ++q) {
        // Corners on the members' edges and grid lines, nudged across them.
        const sys::Point2d c1{25.0 * next(420) - 150 + nudges[next(8)], 25.0 * next(420) - 150 + nudges[next(8)]};
        const sys::Point2d c2{c1.x + 25.0 * next(13) - 150, c1.y + nudges[next(8)]};
        const SupportKind kind = all[next(3)];
        // From -200 to 2700 above the floor's bottom, so some soffits lie below the floor and some
        // above the tops of low members.
        const int level = 100 * next(30) - 200;
        // Asked before the scope below opens, since inside it the same call is answered by the
        // index.
        const StairSupport walked = FindStairSupports(kind, level, c1, c2);
        StairSupport indexed;
        {
            const ScopedSupportIndex run(77);
            indexed = FindStairSupports(kind, level, c1, c2);
        }
        ASSERT_EQ(indexed.entity, walked.entity) << "query " << q << " at " << c1.x << "," << c1.y;
        ASSERT_EQ(indexed.outline, walked.outline) << "query " << q;
        found += walked.entity != nullptr ? 1 : 0;
    }
    // Agreement on nothing but misses, or nothing but hits, would prove little, so the number of
    // hits is bounded on both sides.
    EXPECT_GT(found, 100) << "the cases must find members, not only miss them";
    EXPECT_LT(found, 3900);
    ClearSupportIndex();
}

TEST_F(StairSupports, ARunsIndexIsItsOwnAndTheWalkComesBackAfterIt) {
    StairSupportsMember& wall = Add("CQiangGouJian", 0, 0, 6000, 3000);
    {
        const ScopedSupportIndex run(5);
        EXPECT_EQ(FindStairSupports(SupportKind::kWall, 100, {0, 0}, {0, 0}).entity, &wall);
        // The wall object lives on in members_, so only the floor's list changes; a fresh walk
        // would now find nothing.
        floor_.entities.clear();
        EXPECT_EQ(FindStairSupports(SupportKind::kWall, 100, {0, 0}, {0, 0}).entity, &wall)
            << "built once for the run";
    }
    EXPECT_EQ(SupportIndexStamp(), 0);
    EXPECT_EQ(FindStairSupports(SupportKind::kWall, 100, {0, 0}, {0, 0}).entity, nullptr) << "walked again";
    const ScopedSupportIndex another(6);
    // The floor is still empty, so finding the wall here would mean that the index of run 5 was
    // used again.
    EXPECT_EQ(FindStairSupports(SupportKind::kWall, 100, {0, 0}, {0, 0}).entity, nullptr) << "another run rebuilds";
    ClearSupportIndex();
}

} // namespace
} // namespace mirvale
