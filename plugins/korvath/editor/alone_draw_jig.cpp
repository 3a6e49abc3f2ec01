/*
 * Keeps a growing polyline whose last entry is the rubber point and whose earlier entries are
 * fixed. Draw moves the rubber point to the cursor, AddPoint turns it into a fixed one and opens
 * the next, and FixedPoints hands back the line without it.
 */
#include "plugins/korvath/editor/alone_draw_jig.h"

#include <cmath>
#include <string>

#include "plugins/korvath/editor/free_draw_orthogonal.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

// The start goes in twice, once fixed and once as the rubber point, so two entries mean one fixed
// point.
AloneDrawJig::AloneDrawJig(const sys::Point2d& start, const RebarSpecN& barSpec) : points{start, start}, spec(barSpec) {}

// The pointer reaches into points and dangles once AddPoint makes the vector reallocate, so do not
// keep it across that call.
const sys::Point2d* AloneDrawJig::BasePoint() {
    return points.size() >= 2 ? &points[points.size() - 2] : nullptr;
}

sys::Point2d AloneDrawJig::Orthogonal(const sys::Point2d& point) const {
    if (points.size() < 2) return point;
    return OrthogonalPoint(points[points.size() - 2], point, shiftHeld != nullptr && shiftHeld());
}

bool AloneDrawJig::AddPoint(const sys::Point2d& point) {
    if (points.size() < 2) return false;
    // A point exactly 5.0 away is taken, one 4.9 away is not. It is measured as given: this method
    // does not apply the Shift snapping of Orthogonal.
    if (point.Subtract(points[points.size() - 2]).Length() < kMinimumSpacing) return false;
    points.back() = point;
    points.push_back(point);
    return true;
}

std::vector<sys::Point2d> AloneDrawJig::FixedPoints() const {
    return points.size() >= 2 ? std::vector<sys::Point2d>(points.begin(), points.end() - 1) : points;
}

void AloneDrawJig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT&) {
    if (renderer == nullptr || points.size() < 2) return;
    points.back() = Orthogonal(cursorWorld);
    renderer->SetColor(0xFFFFFF);
    std::vector<sys::PolyVertex> line;
    for (const sys::Point2d& p : points) line.push_back({{p.x, p.y}, 0.0f});
    renderer->DrawBulgePolyline(line.data(), static_cast<int>(line.size()), 20.0, false);
    const std::wstring specText = spec.FormatCount();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const sys::Point2d d = points[i].Subtract(points[i - 1]);
        const double length = d.Length();
        // The rubber point can coincide with the last fixed one, and a zero length has no
        // direction to divide out.
        if (length <= 0.0) continue;
        const sys::Point2d u = d.Divide(length);
        const double angle = std::atan2(u.y, u.x);
        const sys::Point2d middle = sys::Point2d::MidPoint(points[i - 1], points[i]);
        // Adding a half before the cut rounds to whole units: 2499.6 shows as 2500.
        const std::wstring lengthText = std::to_wstring(static_cast<long long>(length + 0.5));
        const sys::Point2d left = middle.Add(u.Perpendicular().Multiply(30.0));
        renderer->DrawText(lengthText.c_str(), static_cast<int>(lengthText.size()), left, 200.0, angle, 1, 0.7);
        const sys::Point2d right = middle.Subtract(u.Perpendicular().Multiply(20.0));
        renderer->DrawText(specText.c_str(), static_cast<int>(specText.size()), right, 200.0, angle, 9, 0.7);
    }
}

} // namespace korvath
