/*
 * Entities are told apart by their concrete type, their points are moved by the offset, and the
 * frame itself stays where it is. Single points are tested against the frame grown by the
 * tolerance, while segments are tested against the frame's own four sides without it. The point
 * test comes first, so the side test runs just for strokes with no point inside, and then only
 * when crossing is allowed.
 */
#include "plugins/pellimor/library/entities_in_box.h"

#include <array>

#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {

namespace {

// Strict on all four sides: with minX 0 and t 5, an x of -4.9 can be inside but -5 cannot.
bool Inside(const DetailFrame& f, const sys::Point2d& p, double t) {
    return f.minX - t < p.x && p.x < f.maxX + t && f.minY - t < p.y && p.y < f.maxY + t;
}

bool CrossesSides(const DetailFrame& f, const sys::Point2d& a, const sys::Point2d& b) {
    const std::array<sys::Point2d, 4> corners{sys::Point2d(f.minX, f.minY), sys::Point2d(f.maxX, f.minY),
                                              sys::Point2d(f.maxX, f.maxY), sys::Point2d(f.minX, f.maxY)};
    for (std::size_t k = 0; k < corners.size(); ++k) {
        if (SegmentsIntersect(a, b, corners[k], corners[(k + 1) % corners.size()])) return true;
    }
    return false;
}

bool PolylineTaken(const DetailFrame& f, const sys::CadPolyline& poly, bool allowCrossing, double t,
                   const sys::Matrix44& offset) {
    const int n = poly.VertexCount();
    std::vector<sys::Point2d> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        points.push_back(poly.GetVertex(k, &offset).point);
        if (Inside(f, points.back(), t)) return true;
    }
    if (!allowCrossing) return false;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        if (CrossesSides(f, points[k], points[k + 1])) return true;
    }
    // A closed polyline that repeats its first point at the end has had its closing edge tested in
    // the loop above, so only one with differing ends needs this extra edge.
    if (poly.IsClosed() && points.size() > 1 &&
        (points.front().x != points.back().x || points.front().y != points.back().y)) {
        return CrossesSides(f, points.back(), points.front());
    }
    return false;
}

} // namespace

void CollectEntitiesInBox(const DetailFrame& frame, const std::vector<const sys::CadEntity*>& entities,
                          std::vector<const sys::CadEntity*>& out, bool allowCrossing, double tolerance,
                          const sys::Matrix44& offset) {
    for (const sys::CadEntity* entity : entities) {
        bool taken = false;
        if (const auto* circle = dynamic_cast<const sys::CadCircle*>(entity)) {
            // The centre alone decides, whatever the radius, and allowCrossing changes nothing for
            // circles.
            taken = Inside(frame, offset.TransformPoint2d(circle->Center()), tolerance);
        } else if (const auto* line = dynamic_cast<const sys::CadLine*>(entity)) {
            const sys::Point2d a = line->StartPoint(&offset);
            const sys::Point2d b = line->EndPoint(&offset);
            taken = Inside(frame, a, tolerance) || Inside(frame, b, tolerance) ||
                    (allowCrossing && CrossesSides(frame, a, b));
        } else if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(entity)) {
            taken = PolylineTaken(frame, *poly, allowCrossing, tolerance, offset);
        }
        if (taken) out.push_back(entity);
    }
}

} // namespace pellimor
