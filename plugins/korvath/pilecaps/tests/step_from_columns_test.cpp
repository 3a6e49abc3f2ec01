// A stepped or sloped cap whose step is not given takes it from the columns that stand on
// it: their outline widened by 50 and kept within the cap, or the middle third without
// columns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {
namespace {

const sys::ClassDescriptor kColumnClass{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};

// A column of the column module as the supports see it: its box and its section outline.
class FakeColumn final : public sys::Entity {
public:
    explicit FakeColumn(sys::Bound2d b) : box(b) {}
    sys::Bound2d box;
    const sys::ClassDescriptor* GetClassDesc() const override { return &kColumnClass; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case kMemberTopBottom: {
            auto* levels = static_cast<std::int32_t*>(out);
            levels[0] = 6000;
            levels[1] = 3000;
            return true;
        }
        case kMemberPlanBox:
            *static_cast<sys::Bound2d*>(out) = box;
            return true;
        case kColumnOutlineAt:
            static_cast<ColumnOutlineQuery*>(out)->outlines->push_back(
                {sys::PolyVertex(box.min.x, box.min.y), sys::PolyVertex(box.max.x, box.min.y),
                 sys::PolyVertex(box.max.x, box.max.y), sys::PolyVertex(box.min.x, box.max.y)});
            return true;
        default:
            return false;
        }
    }
};

TEST(StepFromColumns, TheColumnsOutlineWidenedOrTheMiddleThird) {
    testing::HostFixture host;
    PileCapParams p = PileCapParams::ForKind(FootingBlock::kStepped);
    p.tiers[0] = FootingTier{0, 0, 2000, 1600, 500};
    p.tiers[1] = FootingTier{0, 0, 0, 0, 300};
    ZrdPile cap(p);
    cap.SetHandle(700);
    host.database.objects[700] = &cap;
    cap.SetBlockId(&host.floor);
    host.floor.entities.push_back(700);
    // One transaction for both calculations: the second erases the bars of the first.
    testing::KeepingTransaction t(host);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    EXPECT_TRUE(cap.params.tiers[1] == (FootingTier{0, 0, 0, 0, 300})) << "no columns: the middle third";
    FakeColumn column(sys::Bound2d(sys::Point2d(700, 1300), sys::Point2d(1300, 1900)));
    column.SetHandle(701);
    host.database.objects[701] = &column;
    column.SetBlockId(&host.floor);
    host.floor.entities.push_back(701);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    EXPECT_DOUBLE_EQ(cap.params.tiers[1].x, 650.0);
    EXPECT_DOUBLE_EQ(cap.params.tiers[1].y, 1250.0);
    EXPECT_DOUBLE_EQ(cap.params.tiers[1].length, 700.0);
    EXPECT_DOUBLE_EQ(cap.params.tiers[1].width, 350.0) << "kept within the cap's width";
    EXPECT_TRUE(cap.solidDirty);
    host.database.objects.erase(700);
    host.database.objects.erase(701);
}

} // namespace
} // namespace korvath
