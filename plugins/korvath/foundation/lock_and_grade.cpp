#include "plugins/korvath/foundation/lock_and_grade.h"

#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

namespace korvath {

int LockAndGradeConcreteGrade(std::uint8_t lockAndGrade, std::uint64_t floorId) {
    if (lockAndGrade > 1) return lockAndGrade >> 1;
    return FloorConcreteGrade(floorId, kFamilyFoundation);
}

void SetLockBit(std::uint8_t* lockAndGrade, bool locked, sys::PatternFill* lockHatch) {
    *lockAndGrade = static_cast<std::uint8_t>((*lockAndGrade & ~0x01) | (locked ? 0x01 : 0));
    if (!locked) lockHatch->Free();
}

void DrawLockHatch(sys::WorldDraw* draw, sys::PatternFill& lockHatch, const sys::Point2d* corners,
                   int count) {
    constexpr int kPattern = 2;
    constexpr double kSpacing = 50.0;
    if (lockHatch.count == 0) sys::BuildPatternFill(lockHatch, corners, count, kPattern, kSpacing);
    draw->DrawVertexBuffer(lockHatch);
}

} // namespace korvath
