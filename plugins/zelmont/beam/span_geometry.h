// Plan geometry shared by the spans, the chains and the solids: arcs from bulges, parallel
// curves of bulge polylines, flattening, and the trimming of chain sides to cut lines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace zelmont {

// tan(sweep / 4) of the arc between a and b, negative when it runs clockwise from a to b.
float BulgeOfArc(const sys::Point2d& a, const sys::Point2d& b, const sys::Arc2d& arc);
// The circle through three points, oriented so that it passes through m; false when the
// chords are parallel.
bool ArcThroughThreePoints(const sys::Point2d& a, const sys::Point2d& m, const sys::Point2d& b,
                           sys::Arc2d* out);
// The parallel curve at signed distance d (positive to the left).
void OffsetBulgedPolyline(const std::vector<sys::PolyVertex>& in, std::vector<sys::PolyVertex>* out,
                          double d);
// Arcs replaced by a point every 2 degrees; the last vertex appended.
void FlattenBulgedPolyline(const std::vector<sys::PolyVertex>& in, std::vector<sys::Point2d>* out);
// The arc edge from a to b with that bulge: its centre, radius, the signed sweep from a to b
// (negative: clockwise) and the angle of a; false when no arc can be built.
struct EdgeArc {
    sys::Point2d center;
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;
    sys::Point2d PointAt(double fraction, double radiusChange = 0) const;
};
bool EdgeArcOf(const sys::Point2d& a, const sys::Point2d& b, float bulge, EdgeArc* out);

// Both sides trimmed to a cut line (chains without arcs).
void TrimSidesToCut(std::vector<sys::Point2d>* left, std::vector<sys::Point2d>* right,
                    const std::vector<sys::Point2d>& cut, bool atStart);
// Both bulge sides trimmed at a cut running from the right side to the left (chains with
// arcs): the right side to the line of the cut's first segment, the left to its last.
void TrimSidesAtCut(std::vector<sys::PolyVertex>* left, std::vector<sys::PolyVertex>* right,
                    const std::vector<sys::Point2d>& cut, bool atStart);

} // namespace zelmont
