/*
 * Collects picked centre lines and previews them as filled strips, halfWidth to each side. While
 * rubber is true, the last point of the last span is a placeholder that Draw moves with the
 * cursor. AddPoint fixes that placeholder and opens the next span, and CloseSpan removes it and
 * stores an outline.
 */
#include "plugins/zelmont/commands/pt_pick_jig.h"

#include "tolvek/sys/draw/world_draw.h"

namespace zelmont {

bool PTPickJig::GetBasePoint(sys::Point3d& out) {
    if (spans.empty() || spans.back().empty()) return false;
    out = spans.back().front().ToPoint3d();
    return true;
}

// Picking A and then B leaves {A,B} and {B,B}: the second pick ends the open span and starts a new
// one at the same point.
void PTPickJig::AddPoint(const sys::Point2d& p) {
    if (rubber && !spans.empty()) spans.back().back() = p;
    spans.push_back({p, p});
    rubber = true;
}

void PTPickJig::CloseSpan() {
    rubber = false;
    if (spans.empty()) return;
    // A span of two points holds just its start and the placeholder, so it goes entirely. After
    // picks A and B, {B,B} is dropped and {A,B} gets the outline.
    if (spans.back().size() > 2) {
        spans.back().pop_back();
    } else {
        spans.pop_back();
    }
    if (!spans.empty()) outlines.push_back(BuildOutline(spans.back()));
}

// Moves each point by d along the left normal, or to the right for a negative d. An inner point
// uses the direction between its two neighbours, so the strip narrows at a sharp bend. Fewer than
// two points come back unmoved.
std::vector<sys::Point2d> PTPickJig::OffsetCentreLine(const std::vector<sys::Point2d>& p, double d) {
    const std::size_t n = p.size();
    if (n < 2) return p;
    std::vector<sys::Point2d> out;
    for (std::size_t i = 0; i < n; ++i) {
        sys::Point2d t;
        if (i == 0) {
            t = (p[1] - p[0]).Normalized();
        } else if (i == n - 1) {
            t = (p[n - 1] - p[n - 2]).Normalized();
        } else {
            t = (p[i + 1] - p[i - 1]).Normalized();
        }
        out.push_back(p[i].Add(sys::Point2d(-t.y, t.x).Multiply(d)));
    }
    return out;
}

std::vector<sys::Point2d> PTPickJig::BuildOutline(const std::vector<sys::Point2d>& points) const {
    std::vector<sys::Point2d> outline = OffsetCentreLine(points, halfWidth);
    const std::vector<sys::Point2d> other = OffsetCentreLine(points, -halfWidth);
    // The second side is added backwards so that the outline runs round without crossing itself. A
    // line from (0,0) to (100,0) with halfWidth 25 gives (0,25), (100,25), (100,-25), (0,-25).
    outline.insert(outline.end(), other.rbegin(), other.rend());
    return outline;
}

// rubber may stay true here, since AddPoint and Draw also check that spans is not empty.
void PTPickJig::Clear() {
    spans.clear();
    outlines.clear();
}

void PTPickJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || spans.empty()) return;
    for (const auto& outline : outlines)
        draw->FillPolygon2d(outline.data(), static_cast<int>(outline.size()), 0, 1.0);
    const std::size_t finished = rubber ? spans.size() - 1 : spans.size();
    for (std::size_t i = 0; i < finished; ++i) {
        draw->DrawPolyline(spans[i].data(), static_cast<int>(spans[i].size()), 15, false);
    }
    if (rubber) {
        // Drawing changes the stored span, but only its placeholder, which the next AddPoint
        // overwrites.
        spans.back().back() = {cursor.point.x, cursor.point.y};
        const std::vector<sys::Point2d> outline = BuildOutline(spans.back());
        draw->FillPolygon2d(outline.data(), static_cast<int>(outline.size()), 0, 1.0);
    }
}

} // namespace zelmont
