// The lock-and-grade byte of the footings and pile caps: bit 0 the lock, bits 1-7 the member's
// own concrete grade, 0 for the floor's foundation grade.
#include <gtest/gtest.h>

#include <cstdint>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {
namespace {

TEST(LockAndGrade, TheMembersOwnGradeOrItsFloorsFoundationGrade) {
    testing::HostFixture host;
    host.floor.concreteGrades[1] = 35; // the foundation family's grade of the floor
    host.floor.concreteGrades[2] = 40;
    const struct {
        std::uint8_t byte;
        int grade;
    } cases[] = {
        {0, 35},                                         // no grade, unlocked: the floor's
        {1, 35},                                         // no grade, locked
        {2 * 30, 30},                                    // C30 of its own
        {2 * 30 + 1, 30}, {2 * 45 + 1, 45}, {0xFF, 127}, // the highest seven bits hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(LockAndGradeConcreteGrade(c.byte, 10), c.grade);
    }
    EXPECT_EQ(LockAndGradeConcreteGrade(0, 999), 0) << "no floor, no grade";
}

TEST(LockAndGrade, TheLockBitKeepsTheGradeAndUnlockingDropsTheHatch) {
    const sys::Point2d points[2] = {{0, 0}, {100, 0}};
    sys::PatternFill hatch;
    hatch.pattern = 1;
    hatch.Append(points, 2);
    std::uint8_t byte = 2 * 30;
    SetLockBit(&byte, true, &hatch);
    EXPECT_EQ(byte, 2 * 30 + 1);
    EXPECT_EQ(hatch.count, 2) << "a locked member keeps its hatch";
    SetLockBit(&byte, true, &hatch);
    EXPECT_EQ(byte, 2 * 30 + 1);
    SetLockBit(&byte, false, &hatch);
    EXPECT_EQ(byte, 2 * 30);
    EXPECT_EQ(hatch.count, 0);
}

} // namespace
} // namespace korvath
