// The path of a longitudinal bar: the centre line offset sideways and trimmed at both ends by
// distances measured along the centre line.
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/circle_routines.h"

namespace korvath {

namespace {

constexpr double kParallelCos = 0.9997;

bool CoversSegment(int l, double m) { return l > m || std::abs(l - m) < 1.0; }

// The centre line without the straight joints the offset drops (two straight segments in line
// within about 1.4 degrees, or one of them of no length), so that its segments pair one to
// one with the path's and a trim that passes such a joint goes on along the next segment
// instead of eating the path.
std::vector<sys::PolyVertex> WithoutStraightJoints(const std::vector<sys::PolyVertex>& line)
{
    std::vector<sys::PolyVertex> kept;
    kept.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0 && i + 1 < line.size() && line[i - 1].bulge == 0.0f && line[i].bulge == 0.0f) {
            const sys::Point2d in = line[i].point.Subtract(line[i - 1].point).Normalized();
            const sys::Point2d out = line[i + 1].point.Subtract(line[i].point).Normalized();
            const bool noDirection = (in.x == 0.0 && in.y == 0.0) || (out.x == 0.0 && out.y == 0.0);
            if (noDirection || std::abs(in.Dot(out)) > kParallelCos) continue;
        }
        kept.push_back(line[i]);
    }
    return kept;
}

// Moves the path's end vertex (`end`, its neighbour `inner`) to where the ray from the
// centre-line arc's centre at `angle` meets the path's arc between them; `bulgeOwner` is the
// first vertex of that path arc. A path piece that is no arc is left as it is.
void MoveOntoPathArc(std::vector<sys::PolyVertex>& path, std::size_t end, std::size_t inner, std::size_t bulgeOwner,
                     const sys::Point2d& direction)
{
    const std::size_t other = bulgeOwner == end ? inner : end;
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(path[bulgeOwner].point, path[other].point, path[bulgeOwner].bulge, arc)) return;
    const sys::Line2d ray(arc.Center(), direction);
    sys::Point2d points[2];
    int count = 0;
    CircleLineIntersect(arc, ray, points, count);
    if (count == 0) return;
    path[end].point = PickIntersection(ray, arc.Center(), points, count);
    const sys::Point2d& from = path[bulgeOwner].point;
    const sys::Point2d& to = path[other].point;
    path[bulgeOwner].bulge = static_cast<float>(ArcBulgeBetween(from, to, arc));
}

} // namespace

void BeamSpanModel::OffsetBarPath(int offset, int startTrim, int endTrim, std::vector<sys::Point3d>& points,
                                  std::vector<double>& bulges) const
{
    const std::vector<sys::PolyVertex> centre = WithoutStraightJoints(centreLine);
    std::vector<sys::PolyVertex> path;
    OffsetCentreLine(path, offset, &centre);
    const double z = points.empty() ? 0.0 : std::trunc(points.front().z);
    points.clear();
    bulges.clear();
    const std::size_t n = centre.size();

    int l = startTrim;
    for (std::size_t f = 1; l >= 1 && f < n && path.size() >= 2; ++f) {
        const sys::PolyVertex& q = centre[f - 1];
        const sys::PolyVertex& r = centre[f];
        sys::Arc2d arc;
        if (q.bulge != 0.0f && sys::Arc2d::FromBulge(q.point, r.point, q.bulge, arc)) {
            const double m = arc.Radius() * arc.Sweep();
            if (CoversSegment(l, m)) {
                path.erase(path.begin());
                l = static_cast<int>(l - m);
                continue;
            }
            const double turn = l / m * arc.Sweep();
            const sys::Point2d direction =
                q.point.Subtract(arc.Center()).Normalized().Rotated(q.bulge > 0.0f ? turn : -turn);
            MoveOntoPathArc(path, 0, 1, 0, direction);
            break;
        }
        const double m = r.point.Subtract(q.point).Length();
        if (CoversSegment(l, m)) {
            path.erase(path.begin());
            l = static_cast<int>(l - m);
            continue;
        }
        path.front().point = path.front().point.Add(r.point.Subtract(q.point).Normalized().Multiply(l));
        break;
    }

    l = endTrim;
    for (std::size_t k = n >= 2 ? n - 1 : 0; l >= 1 && k >= 1 && path.size() >= 2; --k) {
        const sys::PolyVertex& q = centre[k - 1];
        const sys::PolyVertex& r = centre[k];
        sys::Arc2d arc;
        const std::size_t end = path.size() - 1;
        if (q.bulge != 0.0f && sys::Arc2d::FromBulge(q.point, r.point, q.bulge, arc)) {
            const double m = arc.Radius() * arc.Sweep();
            if (CoversSegment(l, m)) {
                path.pop_back();
                l = static_cast<int>(l - m);
                continue;
            }
            const double turn = l / m * arc.Sweep();
            const sys::Point2d direction =
                r.point.Subtract(arc.Center()).Normalized().Rotated(q.bulge > 0.0f ? -turn : turn);
            MoveOntoPathArc(path, end, end - 1, end - 1, direction);
            break;
        }
        const double m = r.point.Subtract(q.point).Length();
        if (CoversSegment(l, m)) {
            path.pop_back();
            l = static_cast<int>(l - m);
            continue;
        }
        path.back().point = path.back().point.Add(q.point.Subtract(r.point).Normalized().Multiply(l));
        break;
    }

    for (const sys::PolyVertex& v : path) {
        points.emplace_back(v.point.x, v.point.y, z);
        bulges.push_back(v.bulge);
    }
}

} // namespace korvath
