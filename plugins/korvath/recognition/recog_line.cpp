/*
 * Turns a line round in place and tests points against its inner stretch, using the line's own
 * direction and normal.
 */
#include "plugins/korvath/recognition/recog_line.h"

#include <cmath>
#include <utility>

namespace korvath {

void ReverseLine(RecogLine& line) {
    line.direction = line.direction.Negated();
    line.normal = line.normal.Negated();
    std::swap(line.start, line.end);
}

bool LineHoldsPoint(const RecogLine& line, const sys::Point2d& point) {
    const sys::Point2d v = point - line.start;
    if (std::abs(v.Dot(line.normal)) > 10) return false;
    const double along = v.Dot(line.direction);
    // A line shorter than 20 holds no point.
    return along >= 10 && along <= line.length - 10;
}

} // namespace korvath
