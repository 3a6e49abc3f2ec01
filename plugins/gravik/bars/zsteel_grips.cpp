// Grips and transformation of a slab rebar group.
#include "plugins/gravik/bars/zsteel_grips.h"

#include <algorithm>
#include <cmath>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/point3d.h"

namespace gravik {

namespace {

// The joint positions of a piece list from p along the bars.
std::vector<double> JointOffsets(const std::vector<ZSteelSegment>& list, double p) {
    std::vector<double> out;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        // Places the joint in the middle of its lap. From p = 0, pieces of 9000 and 6000 with laps
        // of 400 give 8800 and then 14400. The sum is widened first so that two laps cannot
        // overflow.
        const std::int64_t h =
            i == 0 ? list[0].lapLength / 2 : (static_cast<std::int64_t>(list[i - 1].lapLength) + list[i].lapLength) / 2;
        p += static_cast<double>(list[i].length) - static_cast<double>(h);
        out.push_back(p);
    }
    return out;
}

} // namespace

bool& CornerGripMode() {
    // One flag for all groups. GetGrips and MoveGrip must see the same value, because ids 1 to 4
    // mean other points in each mode.
    static bool mode = false;
    return mode;
}

void ToggleCornerGrips() { CornerGripMode() = !CornerGripMode(); }

void MoveJoint(std::vector<ZSteelSegment>& list, int a, int g) {
    // The last piece has no joint after it, so its index is ignored like one out of range.
    if (a < 0 || a + 1 >= static_cast<int>(list.size())) return;
    ZSteelSegment& pa = list[a];
    ZSteelSegment& pb = list[a + 1];
    // The joint moves just while both pieces stay at least as long as the lap between them; the
    // sums are widened against overflow.
    if (static_cast<long long>(pb.length) - pa.lapLength >= g && static_cast<long long>(g) + pa.length >= pa.lapLength) {
        pa.length += g;
        pb.length -= g;
        // A second length of zero or less is left alone and not turned into a real one.
        if (pa.length2 > 0) pa.length2 += g;
        if (pb.length2 > 0) pb.length2 -= g;
        return;
    }
    // Dragged too far, the joint disappears and the later piece absorbs the earlier one: 9000 and
    // 6000 with a lap of 400 become 14600. The later piece survives, so its own joint to the next
    // piece is kept. The sums must come before the erase, which invalidates both references.
    pb.length += pa.length - pa.lapLength;
    if (pb.length2 > 0) pb.length2 += pa.length2 - pa.lapLength;
    list.erase(list.begin() + a);
}

void ZSteel::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    if (CornerGripMode()) {
        // These ids index the corner array in MoveGrip, so both orders must agree.
        grips->Add(sys::PointAtLevel(firstStart, 0.0), 1);
        grips->Add(sys::PointAtLevel(firstEnd, 0.0), 2);
        grips->Add(sys::PointAtLevel(lastStart, 0.0), 3);
        grips->Add(sys::PointAtLevel(lastEnd, 0.0), 4);
        return;
    }
    grips->Add(sys::PointAtLevel(barStart, 0.0), 1);
    grips->Add(sys::PointAtLevel(barEnd, 0.0), 2);
    // From kind 6 on the layout grips are left out, but the ids of the others do not shift.
    if (kind < 6) {
        grips->Add(sys::PointAtLevel(layoutFrom, 0.0), 3);
        grips->Add(sys::PointAtLevel(layoutTo, 0.0), 4);
    }
    grips->Add(sys::PointAtLevel(barStart + direction * ((barEnd - barStart).Length() * textRatio), 0.0), 5);
    int id = 6;
    for (const double p : JointOffsets(segments1, endOffsets[0]))
        grips->Add(sys::PointAtLevel(barStart + direction * p, 0.0), id++);
    if (!segments2.empty()) {
        id = 6 + static_cast<int>(segments1.size());
        const sys::Point2d base = barStart + layoutDirection * (IsMostlyHorizontal(direction) ? 300 : -300);
        for (const double p : JointOffsets(segments2, endOffsets[2]))
            grips->Add(sys::PointAtLevel(base + direction * p, 0.0), id++);
    }
}

void ZSteel::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr) return;
    const int id = grip->Index();
    const sys::Point2d by(drag.offset.x, drag.offset.y);
    // The drag is split into a part along the bars and a part across them; most grips use just one
    // of the two.
    const double s = by.Dot(direction), t = by.Dot(layoutDirection);
    if (CornerGripMode()) {
        sys::Point2d* corners[] = {&firstStart, &firstEnd, &lastStart, &lastEnd};
        if (id < 1 || id > 4) return;
        *corners[id - 1] = *corners[id - 1] + direction * s;
        // A corner slides along the bars, which can change the bar lengths and the slant, so the
        // layout is worked out again.
        Relayout(startDistance);
    } else if (id == 1) {
        barStart = barStart + direction * s, firstStart = firstStart + direction * s, lastStart = lastStart + direction * s;
    } else if (id == 2) {
        barEnd = barEnd + direction * s, firstEnd = firstEnd + direction * s, lastEnd = lastEnd + direction * s;
    } else if (id == 3 || id == 4) {
        const double w = layoutWidth;
        (id == 3 ? layoutFrom : layoutTo) = (id == 3 ? layoutFrom : layoutTo) + layoutDirection * t;
        const double l = (layoutTo - layoutFrom).Length();
        if (skewed && w != 0) {
            // Slanted edges grow in proportion to the width: from 2000 to 2400 f is 0.2, and an
            // edge of 2500 moves its corner by 500. The old width is the divisor, hence the test
            // for zero.
            const double f = (l - w) / w;
            const sys::Point2d startMove = startEdgeDirection * ((lastStart - firstStart).Length() * f);
            const sys::Point2d endMove = endEdgeDirection * ((lastEnd - firstEnd).Length() * f);
            if (id == 4) {
                lastStart = lastStart + startMove;
                lastEnd = lastEnd + endMove;
            } else {
                firstStart = firstStart - startMove;
                firstEnd = firstEnd - endMove;
            }
        } else if (id == 4) {
            lastStart = lastStart + layoutDirection * t;
            lastEnd = lastEnd + layoutDirection * t;
        } else {
            firstStart = firstStart + layoutDirection * t;
            firstEnd = firstEnd + layoutDirection * t;
        }
        layoutWidth = WholeMm(l);
        barCount = static_cast<std::uint16_t>(BarCountInLength(layoutWidth, spacing, startDistance));
        if (barCount < 2) segments2.clear();
    } else if (id == 5) {
        if (kind == kStrengtheningBars || kind == kHiddenBeam || std::fabs(s) > std::fabs(t)) {
            const double length = (barEnd - barStart).Length();
            const double q = length * textRatio + s;
            // A target beyond the bar is ignored, while one near its end is held back: on a length
            // of 4000 at ratio 0.5, a drag of 1900 gives 0.9 and one of 2100 changes nothing.
            if (q > 0 && q < length) textRatio = static_cast<float>(std::clamp(q / length, 0.1, 0.9));
        } else if (layoutWidth != 0) {
            // Across the bars the shown bar line moves within the group, and its ends are placed
            // on the two edges again at the new ratio.
            barRatio = static_cast<float>(std::clamp(barRatio + t / layoutWidth, 0.1, 0.9));
            if (skewed) {
                barStart = firstStart + startEdgeDirection * ((lastStart - firstStart).Length() * barRatio);
                barEnd = firstEnd + endEdgeDirection * ((lastEnd - firstEnd).Length() * barRatio);
            } else {
                barStart = firstStart + layoutDirection * (layoutWidth * barRatio);
                barEnd = firstEnd + layoutDirection * (layoutWidth * barRatio);
            }
        }
        // Leaves before the lists are cleared, since just the text or the shown line has moved and
        // the bars are unchanged.
        return;
    } else if (id >= 6) {
        // Joints move in steps of 10, so piece lengths keep their rounding.
        const int g = RoundToStep(s, 10);
        const int j = id - 6;
        const int p = static_cast<int>(segments1.size());
        if (j < p) MoveJoint(segments1, j, g);
        else MoveJoint(segments2, j - p, g);
    } else {
        return;
    }
    rebarIds.clear();
    runs.clear();
}

void ZSteel::TransformBy(const sys::Matrix44& matrix) {
    // The image of the origin is subtracted from the direction, so a translation does not alter
    // it.
    const sys::Point2d origin = matrix.TransformPoint2d(sys::Point2d());
    direction = matrix.TransformPoint2d(direction) - origin;
    sys::Point2d* points[] = {&barStart, &barEnd, &layoutFrom, &layoutTo, &firstStart, &firstEnd, &lastStart, &lastEnd};
    for (sys::Point2d* p : points) *p = matrix.TransformPoint2d(*p);
    // Reads the edge points, so it must run after they have been swapped.
    auto edges = [&] {
        if (!skewed) return;
        startEdgeDirection = (lastStart - firstStart).Normalized();
        endEdgeDirection = (lastEnd - firstEnd).Normalized();
    };
    if (OrderRangeEnds(barStart, barEnd)) {
        if (OrderRangeEnds(layoutFrom, layoutTo)) return;
        // The layout ends were turned round, so the first and last bars trade places to match.
        std::swap(firstStart, lastStart);
        std::swap(firstEnd, lastEnd);
        edges();
        return;
    }
    OrderRangeEnds(firstStart, firstEnd);
    OrderRangeEnds(lastStart, lastEnd);
    // The bar line now runs the other way, so the direction is reversed and the end texts change
    // sides with the ends they describe.
    direction = direction.Negated();
    std::swap(leftEnd, rightEnd);
    edges();
}

} // namespace gravik
