/*
 * Packs a lock flag and a concrete grade into one byte, and draws the hatch that marks a locked
 * member. The grade is stored doubled, with the lock in the bit below it, so each change to one
 * half has to carry the other over. A grade of 0 means none of its own, and the floor is asked
 * instead.
 */
#include "plugins/korvath/foundation/lock_and_grade.h"

#include <cmath>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/range_refusal.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath {

int LockAndGradeConcreteGrade(std::uint8_t lockAndGrade, std::uint64_t floorId) {
    // Above 1 means that some grade bit is set: 61 is grade 30 with the lock on, and 61 >> 1 gives
    // 30. The values 0 and 1 hold only the lock, so they go to the floor.
    if (lockAndGrade > 1) return lockAndGrade >> 1;
    return FloorConcreteGrade(floorId, kFamilyFoundation);
}

bool TakeGradeText(std::wstring_view text, std::uint8_t* lockAndGrade) {
    const int lock = *lockAndGrade & 0x01;
    if (!text.empty() && text[0] == L'默') {
        *lockAndGrade = static_cast<std::uint8_t>(lock);
        return true;
    }
    constexpr ui::NumberField kGrade{L"砼强度", 0.0, 127.0, 0, nullptr};
    // An empty text is passed on whole, since substr(1) on it would throw. The fraction goes
    // before the range check, so "C127.9" counts as 127 and is accepted; 127 * 2 + 1 is 255, the
    // most the byte holds.
    const double grade = std::trunc(sys::ReadTypedDecimal(text.empty() ? text : text.substr(1)));
    if (!FitsFieldAloud(kGrade, grade)) return false;
    *lockAndGrade = static_cast<std::uint8_t>(static_cast<int>(grade) * 2 + lock);
    return true;
}

void SetLockBit(std::uint8_t* lockAndGrade, bool locked, sys::PatternFill* lockHatch) {
    *lockAndGrade = static_cast<std::uint8_t>((*lockAndGrade & ~0x01) | (locked ? 0x01 : 0));
    if (!locked) lockHatch->Free();
}

void DrawLockHatch(sys::WorldDraw* draw, sys::PatternFill& lockHatch, const sys::Point2d* corners,
                   int count) {
    constexpr int kPattern = 2;
    constexpr double kSpacing = 50.0;
    // Built only while the count is 0; after that the corners are not read, so a changed outline
    // needs the hatch emptied before it shows.
    if (lockHatch.count == 0) sys::BuildPatternFill(lockHatch, corners, count, kPattern, kSpacing);
    draw->DrawVertexBuffer(lockHatch);
}

} // namespace korvath
