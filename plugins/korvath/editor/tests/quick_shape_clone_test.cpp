// The canvas items' common Clone: a new item for no target, the target itself when it is of
// the item's kind, nothing for another kind, and no item left behind when the copy fails.
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/quick_shape_clone.h"

namespace korvath {
namespace {

// Counts the live items, so that a copy made and then dropped shows.
struct CloneProbeShape : sys::QuickDraw::IShape {
    static inline int live = 0;
    int value = 0;
    CloneProbeShape() { ++live; }
    ~CloneProbeShape() override { --live; }
    void Draw(sys::QuickDraw::IRender*, bool) override {}
};

struct CloneOtherKindShape final : sys::QuickDraw::IShape {
    int value = 7;
    void Draw(sys::QuickDraw::IRender*, bool) override {}
};

sys::QuickDraw::IShape* CloneProbe(sys::QuickDraw::IShape* target, int value, bool fail) {
    return CloneQuickShape<CloneProbeShape>(target, [value, fail](CloneProbeShape& copy) {
        if (fail) throw std::runtime_error("copy failed");
        copy.value = value;
    });
}

TEST(QuickShapeClone, ANewItemOrTheTargetOfTheSameKindTakesTheState) {
    std::unique_ptr<sys::QuickDraw::IShape> made(CloneProbe(nullptr, 5, false));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<CloneProbeShape&>(*made).value, 5);
    EXPECT_EQ(CloneProbeShape::live, 1);

    CloneProbeShape target;
    EXPECT_EQ(CloneProbe(&target, 9, false), &target);
    EXPECT_EQ(target.value, 9);
    EXPECT_EQ(CloneProbeShape::live, 2);
}

TEST(QuickShapeClone, ATargetOfAnotherKindIsRefusedUntouched) {
    CloneOtherKindShape other;
    EXPECT_EQ(CloneProbe(&other, 5, false), nullptr);
    EXPECT_EQ(other.value, 7);
    EXPECT_EQ(CloneProbeShape::live, 0);
}

TEST(QuickShapeClone, AnItemMadeForAFailedCopyIsDeletedAndAGivenTargetKept) {
    EXPECT_THROW(CloneProbe(nullptr, 5, true), std::runtime_error);
    EXPECT_EQ(CloneProbeShape::live, 0);

    CloneProbeShape target;
    EXPECT_THROW(CloneProbe(&target, 5, true), std::runtime_error);
    EXPECT_EQ(CloneProbeShape::live, 1);
    EXPECT_EQ(target.value, 0);
}

} // namespace
} // namespace korvath
