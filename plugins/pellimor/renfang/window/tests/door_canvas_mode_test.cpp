// The canvas mode of a door detail: only a lintel detail is edited as a lintel.
#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/renfang/window/door_canvas_mode.h"

namespace pellimor {
namespace {

TEST(DoorCanvasMode, ALintelDetailIsALintelAndEveryOtherDetailOrNoneASill) {
    const struct Case {
        std::uint16_t kind;
        int mode;
    } cases[] = {
        {RenFangDaYang::kLintelKind, kDoorLintelDetail},
        {RenFangDaYang::kSillKind, kDoorSillDetail},
        {RenFangDaYang::kNoKind, kDoorSillDetail},
    };
    for (const Case& c : cases) {
        RenFangDaYang door;
        door.kind = c.kind;
        EXPECT_EQ(DoorCanvasMode(&door), c.mode) << c.kind;
    }
    const DaYang column;
    EXPECT_EQ(DoorCanvasMode(&column), kDoorSillDetail) << "a detail that is no door's";
    EXPECT_EQ(DoorCanvasMode(nullptr), kDoorSillDetail);
}

} // namespace
} // namespace pellimor
