/*
 * Sorts out how a three-point ruler measures and lets a typed number resize it. The editing
 * function first asks the chooser for the dimension, turns that into a unit direction and a
 * whole-number measure, then shifts one end along that direction by the difference. The points are
 * changed in place and only when the result is Moved. The text-angle function stands apart and
 * shares no state with the other two.
 */
#include "plugins/korvath/editor/ruler_dimension.h"

#include <algorithm>
#include <cmath>

namespace korvath {

RulerDimension ChooseRulerDimension(const sys::Point2d& s, const sys::Point2d& t, const sys::Point2d& p) {
    const double minX = std::min(s.x, t.x);
    const double maxX = std::max(s.x, t.x);
    const double minY = std::min(s.y, t.y);
    const double maxY = std::max(s.y, t.y);
    // The width test guards only the side below the box. This check runs before the vertical one,
    // so it wins at the corners: for a box (0,0)-(1000,500), p (1200,600) is horizontal,
    // (1200,300) vertical and (500,300) aligned.
    if ((maxX - minX > 1 && p.y < minY) || p.y > maxY) {
        return RulerDimension::Horizontal;
    }
    if ((maxY - minY > 1 && p.x < minX) || p.x > maxX) {
        return RulerDimension::Vertical;
    }
    return RulerDimension::Aligned;
}

RulerTextEdit ApplyRulerLength(sys::Point2d& s, sys::Point2d& t, const sys::Point2d& p, int typed) {
    const int v = typed;
    if (v == 0) {
        return RulerTextEdit::Remove;
    }
    sys::Point2d dir;
    int value = 0;
    switch (ChooseRulerDimension(s, t, p)) {
    case RulerDimension::Horizontal:
        // An axis direction falls back to +1 when both ends share the coordinate, so only the
        // aligned case has to guard against a zero length.
        dir = {s.x > t.x ? -1.0 : 1.0, 0.0};
        value = static_cast<int>(std::fabs(t.x - s.x));
        break;
    case RulerDimension::Vertical:
        dir = {0.0, s.y > t.y ? -1.0 : 1.0};
        value = static_cast<int>(std::fabs(t.y - s.y));
        break;
    case RulerDimension::Aligned: {
        const double dx = t.x - s.x;
        const double dy = t.y - s.y;
        const double len = std::hypot(dx, dy);
        if (len == 0.0) {
            return RulerTextEdit::Unchanged; // no direction to measure along
        }
        dir = {dx / len, dy / len};
        value = static_cast<int>(dx * dir.x + dy * dir.y);
        break;
    }
    }
    // Positive when the ruler must shrink. Measuring 1000 and typing 900 gives 100, so the end at
    // x 1000 goes to 900; typing -900 moves the start from 0 to 100 instead. The measure was cut
    // to a whole number, so a fraction survives the move: 1000.6 becomes 900.6.
    const int a = value - std::abs(v);
    if (std::abs(a) < 2) {
        return RulerTextEdit::Unchanged;
    }
    if (v < 0) {
        s = {s.x + dir.x * a, s.y + dir.y * a};
    } else {
        t = {t.x - dir.x * a, t.y - dir.y * a};
    }
    return RulerTextEdit::Moved;
}

double ReadableTextAngle(const sys::Point2d& p, const sys::Point2d& q, sys::Point2d* normal) {
    double ux = q.x - p.x;
    double uy = q.y - p.y;
    const double len = std::hypot(ux, uy);
    if (len > 0.0) {
        ux /= len;
        uy /= len;
    }
    bool keep;
    if (ux > 0.0) {
        keep = !(uy < -0.999); // pointing right, unless almost straight down
    } else {
        keep = uy > 0.999; // almost straight up
    }
    // Near-vertical texts all end up reading upwards: straight down (0,-1) is not kept and turns
    // into (0,1), an angle of half pi.
    if (!keep) {
        ux = -ux;
        uy = -uy;
    }
    const sys::Point2d u(ux, uy);
    if (normal != nullptr) {
        // Turning u also turned its perpendicular, so the sign is swapped only when u was kept.
        // The normal therefore stays on the same side of the p to q direction whether or not the
        // text was turned.
        const sys::Point2d n = u.Perpendicular();
        *normal = keep ? sys::Point2d(-n.x, -n.y) : n;
    }
    return static_cast<float>(std::atan2(uy, ux));
}

} // namespace korvath
