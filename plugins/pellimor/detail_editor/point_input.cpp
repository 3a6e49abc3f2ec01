/*
 * Places the next point on a line through the last one parallel to the x or y axis, by the larger
 * offset, and reads the typed length that can set its distance.
 */
#include "plugins/pellimor/detail_editor/point_input.h"

#include <cmath>

#include "plugins/pellimor/common/typed_refusal.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

sys::Point2d SquaredToLast(const sys::Point2d& last, const sys::Point2d& p) {
    // Equal offsets count as horizontal: from (0, 0) a pick at (30, 30) gives (30, 0).
    if (std::fabs(p.x - last.x) >= std::fabs(p.y - last.y)) return {p.x, last.y};
    return {last.x, p.y};
}

sys::Point2d PointAtTypedLength(const sys::Point2d& last, const sys::Point2d& cursor, double d) {
    const sys::Point2d towards = cursor - last;
    if (std::fabs(towards.y) > std::fabs(towards.x)) return {last.x, last.y + (towards.y < 0 ? -d : d)};
    return {last.x + (towards.x < 0 ? -d : d), last.y};
}

bool ReadTypedLength(const std::wstring& text, double* length) {
    const double typed = sys::ReadTypedDecimal(text.c_str());
    if (typed == 0.0) {
        // *length stays unwritten on this path.
        SayTypedZero(L"长度", text.c_str());
        return false;
    }
    *length = typed;
    return true;
}

} // namespace pellimor
