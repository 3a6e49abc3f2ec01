// SupportPlanIndex: for heaps of records of every size, far out and empty, every search finds
// exactly the records a walk of the whole list finds with the same box test, in list order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "plugins/korvath/supports/support_plan_index.h"

namespace korvath {
namespace {

std::vector<std::uint32_t> Walk(const BeamSupportList& list, const sys::Bound2d& box, double tolerance) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] != nullptr && list[i]->box2d.IntersectsWithin(box, tolerance))
            out.push_back(static_cast<std::uint32_t>(i));
    return out;
}

sys::Bound2d RandomBox(std::mt19937& random, double reach, double size) {
    std::uniform_real_distribution<double> at(-reach, reach);
    std::uniform_real_distribution<double> extent(0, size);
    const sys::Point2d corner(at(random), at(random));
    return sys::Bound2d(corner, corner.Add(sys::Point2d(extent(random), extent(random))));
}

TEST(SupportPlanIndex, FindsWhatAWalkFindsInListOrder) {
    std::mt19937 random(7);
    BeamSupportList list;
    for (int i = 0; i < 600; ++i) {
        if (i % 97 == 0) {
            list.push_back(nullptr);
            continue;
        }
        auto record = std::make_unique<BeamSupport>();
        if (i % 53 == 0) {
            // no box at all
        } else if (i % 41 == 0) {
            record->box2d = sys::Bound2d(sys::Point2d(-1e13, -5), sys::Point2d(1e13, 5)); // beyond the grid
        } else if (i % 29 == 0) {
            record->box2d = RandomBox(random, 30000, 200000); // over many cells
        } else {
            record->box2d = RandomBox(random, 30000, i % 3 == 0 ? 8000 : 700);
        }
        list.push_back(std::move(record));
    }
    const SupportPlanIndex index(list);
    ASSERT_TRUE(index.Serves(list));
    std::vector<std::uint32_t> found;
    for (int i = 0; i < 3000; ++i) {
        const double tolerance = i % 4 == 0 ? 0.0 : i % 4 == 1 ? 5.0 : i % 4 == 2 ? 1999.5 : -3.0;
        const sys::Bound2d box =
            i % 500 == 0 ? sys::Bound2d() : RandomBox(random, 35000, i % 10 == 0 ? 90000 : 2000);
        index.Find(box, tolerance, found);
        ASSERT_EQ(found, Walk(list, box, tolerance)) << "search " << i;
    }
    // Boxes that only touch within the tolerance, on a cell's border.
    BeamSupportList touching;
    touching.push_back(std::make_unique<BeamSupport>());
    touching.back()->box2d = sys::Bound2d(sys::Point2d(1995, 0), sys::Point2d(1999.999, 100));
    const SupportPlanIndex edge(touching);
    edge.Find(sys::Bound2d(sys::Point2d(2005, 0), sys::Point2d(2100, 50)), 5.001, found);
    EXPECT_EQ(found, std::vector<std::uint32_t>{0});
}

TEST(SupportPlanIndex, ServesOnlyTheListItWasBuiltFrom) {
    BeamSupportList list;
    list.push_back(std::make_unique<BeamSupport>());
    SupportPlanIndex index(list);
    BeamSupportList other;
    EXPECT_FALSE(index.Serves(other));
    list.push_back(std::make_unique<BeamSupport>());
    EXPECT_FALSE(index.Serves(list));
    index.Build(list);
    EXPECT_TRUE(index.Serves(list));
    index.Clear();
    EXPECT_FALSE(index.Serves(list));
}

// The records moved to another list: the index follows them there and finds what a walk of that
// list finds; a list of another length is not the one it was built from, and the index then
// serves none.
TEST(SupportPlanIndex, FollowsItsRecordsToTheListTheyMoveTo) {
    std::mt19937 random(11);
    BeamSupportList built;
    for (int i = 0; i < 200; ++i) {
        auto record = std::make_unique<BeamSupport>();
        record->box2d = RandomBox(random, 20000, 900);
        built.push_back(std::move(record));
    }
    SupportPlanIndex index(built);
    const BeamSupportList moved = std::move(built);
    SupportPlanIndex followed = std::move(index);
    followed.MoveTo(moved);
    ASSERT_TRUE(followed.Serves(moved));
    std::vector<std::uint32_t> found;
    for (int i = 0; i < 300; ++i) {
        const sys::Bound2d box = RandomBox(random, 22000, 3000);
        followed.Find(box, 5.0, found);
        ASSERT_EQ(found, Walk(moved, box, 5.0)) << "search " << i;
    }
    BeamSupportList shorter;
    shorter.push_back(std::make_unique<BeamSupport>());
    followed.MoveTo(shorter);
    EXPECT_FALSE(followed.Serves(shorter));
    EXPECT_FALSE(followed.Serves(moved));
}

} // namespace
} // namespace korvath
