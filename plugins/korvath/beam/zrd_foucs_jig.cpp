/*
 * Turns clicks into a beam path and previews it. AddPoint keeps one spare entry at the end of
 * points, which Draw moves to the cursor before it offsets the path to both sides. AddPointsTo,
 * GetBasePoint and JigSegments skip that entry, so they give the picked path alone.
 */
#include "plugins/korvath/beam/zrd_foucs_jig.h"

#include <cmath>

#include "plugins/korvath/common/polyline_offsets.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

bool ZrdFoucs::ZrdFoucsJig::AddPoint(const sys::Point2d& p) {
    for (int i = 0; i < FixedCount(); ++i) {
        const sys::Point2d& q = points[static_cast<std::size_t>(i)];
        if (std::abs(q.x - p.x) <= kSamePointTolerance && std::abs(q.y - p.y) <= kSamePointTolerance)
            return false;
    }
    // The spare entry becomes the pick and a copy takes its place. A first pick is pushed twice,
    // so one click gives two entries and a FixedCount() of 1.
    if (!points.empty()) points.back() = p;
    points.push_back(p);
    if (points.size() == 1) points.push_back(p);
    return true;
}

void ZrdFoucs::ZrdFoucsJig::AddPointsTo(sys::Bound2d& box) const {
    for (int i = 0; i < FixedCount(); ++i)
        box.Extend(points[static_cast<std::size_t>(i)]);
}

bool ZrdFoucs::ZrdFoucsJig::GetBasePoint(sys::Point3d& out) {
    if (points.size() < 2) return false;
    out = points[points.size() - 2].ToPoint3d();
    return true;
}

void ZrdFoucs::ZrdFoucsJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || points.empty()) return;
    points.back() = sys::Point2d(cursor.point.x, cursor.point.y);
    notation::BeamSection section;
    if (beam != nullptr) beam->notation.GetSection(&section);
    const double half = section.width / 2.0;
    std::vector<sys::Point2d> band;
    OffsetPolyline(points, half, band);
    std::vector<sys::Point2d> other;
    OffsetPolyline(points, -half, other);
    // The second side is appended backwards so that the two offsets form one outline round the
    // band instead of crossing.
    band.insert(band.end(), other.rbegin(), other.rend());
    if (band.empty()) return;
    draw->FillPolygon2d(band.data(), static_cast<int>(band.size()), 0, 1.0);
}

void JigSegments(const ZrdFoucs::ZrdFoucsJig& jig, std::vector<sys::Segment2d>& out) {
    for (int i = 1; i < jig.FixedCount(); ++i) {
        out.emplace_back(jig.points[static_cast<std::size_t>(i - 1)],
                         jig.points[static_cast<std::size_t>(i)]);
    }
}

} // namespace korvath
