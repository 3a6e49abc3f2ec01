/*
 * Turns closed strokes into a section outline in real millimetres. Both builders scale the
 * vertices first and compare them with bar positions scaled in the same way, so the two must use
 * the same factor. Only when a bar is found within the shape is the outline object made, with
 * collinear vertices dropped before the edges are offset; otherwise the caller receives null and
 * owns nothing.
 */
#include "plugins/pellimor/library/loop_outlines.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"

namespace pellimor {
namespace {

constexpr double kCover = 40;
// The answers of LocatePointInPolygon that count as surrounding a bar.
constexpr int kOnBoundary = 1, kInside = 2;

sys::PolyVertex Scaled(const sys::PolyVertex& v, double scale) {
    return sys::PolyVertex({v.point.x * scale, v.point.y * scale}, v.bulge);
}

std::vector<sys::Point2d> ScaledBars(const DaYang& detail, double scale) {
    std::vector<DianJin_Base*> dots;
    detail.GetBarDots(dots);
    std::vector<sys::Point2d> bars;
    // Empty slots in the detail's list are skipped; a detail with no bars gives an empty list, and
    // then neither builder returns an outline.
    for (const DianJin_Base* dot : dots)
        if (dot != nullptr) bars.emplace_back(dot->Position().x * scale, dot->Position().y * scale);
    return bars;
}

std::unique_ptr<BianKuang_Base> Outline(const std::vector<sys::PolyVertex>& vertices) {
    auto outline = std::make_unique<BianKuang_Base>(vertices.data(), static_cast<int>(vertices.size()));
    // Must come before the offset, so that edges are built only between the vertices that remain.
    outline->RemoveCollinearVertices();
    outline->OffsetEdges(kCover);
    return outline;
}

} // namespace

bool SameEdgeVertex(const sys::PolyVertex& u, const sys::PolyVertex& w) {
    return PointsCoincide(u.point, w.point) && std::abs(u.bulge - w.bulge) < 0.001;
}

std::unique_ptr<BianKuang_Base> OutlineFromEdgeLoop(const std::vector<StrokeSegment>& loop, const DaYang& detail,
                                                    double scale) {
    std::vector<sys::PolyVertex> vertices;
    for (const StrokeSegment& s : loop) {
        vertices.push_back(Scaled(s.start, scale));
        vertices.push_back(Scaled(s.end, scale));
    }
    // Each joint appears twice, as the end of one segment and the start of the next: four sides
    // give eight vertices and leave four. Each vertex is compared with all later ones, not just
    // the next, so the closing joint is caught too. After an erase j stays put, because the
    // following vertex has moved into its place.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::size_t j = i + 1; j < vertices.size();) {
            if (SameEdgeVertex(vertices[i], vertices[j]))
                vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    if (vertices.size() < 3) return nullptr;
    if (!IsCounterClockwise(vertices)) std::reverse(vertices.begin(), vertices.end());
    bool surrounds = false;
    for (const sys::Point2d& bar : ScaledBars(detail, scale)) {
        const int where = LocatePointInPolygon(bar, vertices);
        if (where == kOnBoundary || where == kInside) {
            surrounds = true;
            // One bar is enough.
            break;
        }
    }
    return surrounds ? Outline(vertices) : nullptr;
}

std::unique_ptr<BianKuang_Base> OutlineFromArcEdges(const std::vector<Arc_Tudu>& arcs, const DaYang& detail,
                                                    double scale) {
    std::vector<sys::PolyVertex> vertices;
    for (const Arc_Tudu& arc : arcs) {
        sys::Point2d start, end;
        arc.GetStart(start);
        arc.GetEnd(end);
        const auto bulge = static_cast<float>(arc.GetBulge());
        vertices.emplace_back(sys::Point2d(start.x * scale, start.y * scale), bulge);
        vertices.emplace_back(sys::Point2d(end.x * scale, end.y * scale), bulge);
    }
    // Two vertices suffice here, unlike for a stroke loop, because the bulges give the shape its
    // area.
    if (vertices.size() < 2) return nullptr;
    // The first edge is a vertical half circle.
    const sys::Point2d c((vertices[0].point.x + vertices[1].point.x) / 2, (vertices[0].point.y + vertices[1].point.y) / 2);
    // Ends at (0,0) and (0,600) give the centre (0,300) and a radius of 300. A bar at (200,300) is
    // 200 away and counts; one exactly 300 away does not.
    const double r = std::abs((vertices[0].point.y - vertices[1].point.y) * 0.5);
    bool surrounds = false;
    for (const sys::Point2d& bar : ScaledBars(detail, scale))
        surrounds = surrounds || std::hypot(bar.x - c.x, bar.y - c.y) < r;
    return surrounds ? Outline(vertices) : nullptr;
}

} // namespace pellimor
