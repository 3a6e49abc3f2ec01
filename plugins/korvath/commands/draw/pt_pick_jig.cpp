/*
 * Collects the clicked runs of a beam path and paints them as filled bands while picking goes on.
 * StartRun opens a run, AddPoint extends it and EndRun turns it into a finished outline. While
 * picking is set, the last point of the last run belongs to the cursor, and Draw overwrites it.
 */
#include "plugins/korvath/commands/draw/pt_pick_jig.h"

#include "plugins/korvath/common/polyline_offsets.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

// The fraction is cut off: a width of 300 gives 151, and so does 301.
PTPickJig::PTPickJig(int width) : halfWidth(static_cast<int>(width * 0.5 + 1)) {}

void PTPickJig::StartRun(const sys::Point2d& p) {
    picking = true;
    spans.push_back({p, p});
}

void PTPickJig::AddPoint(const sys::Point2d& p) {
    if (spans.empty()) return;
    // After a click at q, [p, p] becomes [p, q, q].
    spans.back().back() = p;
    spans.back().push_back(p);
}

void PTPickJig::EndRun() {
    picking = false;
    if (spans.empty()) return;
    std::vector<sys::Point2d>& run = spans.back();
    // The cursor point is still counted, so three entries mean two clicked points.
    if (run.size() > 2) {
        run.pop_back();
        outlines.emplace_back();
        BuildOutline(run, outlines.back());
    } else {
        spans.pop_back();
    }
}

void PTPickJig::BuildOutline(const std::vector<sys::Point2d>& run, std::vector<sys::Point2d>& outline) const {
    outline.clear();
    OffsetPolyline(run, halfWidth, outline);
    std::vector<sys::Point2d> other;
    OffsetPolyline(run, -halfWidth, other);
    outline.insert(outline.end(), other.rbegin(), other.rend());
}

bool PTPickJig::GetBasePoint(sys::Point3d& out) {
    if (spans.empty() || spans.back().size() < 2) return false;
    const std::vector<sys::Point2d>& run = spans.back();
    // The last entry follows the cursor; the one before it is the last fixed point.
    out = run[run.size() - 2].ToPoint3d();
    return true;
}

void PTPickJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    for (const std::vector<sys::Point2d>& outline : outlines) {
        draw->FillPolygon2d(outline.data(), static_cast<int>(outline.size()), 0, 1.0);
    }
    if (!picking || spans.empty()) return;
    spans.back().back() = sys::Point2d(cursor.point.x, cursor.point.y);
    std::vector<sys::Point2d> outline;
    BuildOutline(spans.back(), outline);
    draw->FillPolygon2d(outline.data(), static_cast<int>(outline.size()), 0, 1.0);
}

} // namespace korvath
