// The span's plan geometry from its centre line: edge points, length, vertex access, the
// outline polygon and the direction-wise lengths.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

constexpr double kRadiansPerDegree = 0.017453;
constexpr double kRadiansPerTwoDegrees = 0.034906;
constexpr double kSameDirectionCos = 0.99997;
// 2^-26: a unit vector shorter than this came from a zero-length segment.
constexpr double kZeroLength = 1.0 / 67108864.0;

// count points from the arc's start angle to its end angle, evenly spaced.
std::vector<sys::Point2d> DivideArc(const sys::Arc2d& arc, int count)
{
    std::vector<sys::Point2d> points;
    points.reserve(static_cast<std::size_t>(count));
    const double step = arc.Sweep() / (count - 1);
    const sys::Point2d start = sys::Point2d().FromAngle(arc.StartAngle());
    for (int j = 0; j < count; ++j) points.push_back(arc.Center().Add(start.Rotated(j * step).Multiply(arc.Radius())));
    return points;
}

// trunc(sweep / perPoint + 0.5), kept in int range for arcs from damaged records.
int PointCount(double sweep, double perPoint)
{
    const double count = std::trunc(sweep / perPoint + 0.5);
    if (!(count >= 0.0)) return 0;
    return count > 1e6 ? 1000000 : static_cast<int>(count);
}

// One side of the band: each arc as one point per two degrees, every segment without its end
// point (the next segment starts there).
void ExpandSide(const std::vector<sys::PolyVertex>& side, std::vector<sys::Point2d>& out)
{
    for (std::size_t k = 1; k < side.size(); ++k) {
        const sys::PolyVertex& v = side[k - 1];
        sys::Arc2d arc;
        if (v.bulge != 0.0f && sys::Arc2d::FromBulge(v.point, side[k].point, v.bulge, arc)) {
            const int count = PointCount(arc.Sweep(), kRadiansPerTwoDegrees);
            if (count >= 2) {
                std::vector<sys::Point2d> points = DivideArc(arc, count);
                if (v.bulge < 0.0f) std::reverse(points.begin(), points.end());
                out.insert(out.end(), points.begin(), points.end() - 1);
                continue;
            }
        }
        out.push_back(v.point);
    }
}

} // namespace

void BeamSpanModel::CollectEdgePoints(std::vector<sys::Point2d>& out, bool divideArcs) const
{
    out.clear();
    const std::size_t n = centreLine.size();
    // A straight centre line gives its vertices alone; arcs add their points as they come.
    out.reserve(n);
    for (std::size_t i = 1; i < n; ++i) {
        const sys::PolyVertex& from = centreLine[i - 1];
        const sys::PolyVertex& to = centreLine[i];
        sys::Arc2d arc;
        if (divideArcs && from.bulge != 0.0f && sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc)) {
            const int count = PointCount(arc.Sweep(), kRadiansPerDegree);
            if (count >= 2) {
                std::vector<sys::Point2d> points = DivideArc(arc, count);
                if (from.bulge < 0.0f) std::reverse(points.begin(), points.end());
                out.insert(out.end(), points.begin(), points.end() - 1);
                continue;
            }
        }
        out.push_back(from.point);
    }
    if (n != 0) out.push_back(centreLine.back().point);
}

double BeamSpanModel::Length() const
{
    std::vector<sys::Point2d> points;
    CollectEdgePoints(points, true);
    double length = 0.0;
    for (std::size_t k = 1; k < points.size(); ++k) length += points[k].Subtract(points[k - 1]).Length();
    return length;
}

sys::Point2d BeamSpanModel::VertexAt(sys::Point2d& out, int i) const
{
    const int n = static_cast<int>(centreLine.size());
    if (i < 0) i += n;
    if (i >= 0 && i < n) out = centreLine[static_cast<std::size_t>(i)].point;
    return out;
}

sys::PolyVertex BeamSpanModel::SetVertex(int i, const sys::Point2d& p)
{
    const int n = static_cast<int>(centreLine.size());
    if (n == 0) return {};
    i %= n;
    if (i < 0) i += n;
    sys::PolyVertex& v = centreLine[static_cast<std::size_t>(i)];
    v.point = p;
    ResetCaches();
    return v;
}

void BeamSpanModel::TransformBy(const sys::Matrix44& matrix)
{
    for (sys::PolyVertex& v : centreLine) v.point = matrix.TransformPoint2d(v.point);
    ResetCaches();
}

void BeamSpanModel::GetOutline(std::vector<sys::Point2d>& out, const ZrdFoucs* beam)
{
    if (outlineCache.empty()) {
        notation::BeamSection section;
        QueryBeamSpan(*this, kSpanSection, beam, &section);
        BuildOutline(section.width);
    }
    out = outlineCache;
}

void BeamSpanModel::ArcEdgePoints(std::vector<sys::Point2d>& out, const ZrdFoucs* beam)
{
    out.clear();
    if (HasArcSegment()) GetOutline(out, beam);
}

void BeamSpanModel::BuildOutline(int width)
{
    outlineCache.clear();
    const int half = static_cast<int>(width * 0.5);
    if (!HasArcSegment()) {
        std::vector<sys::Point2d> points;
        CollectEdgePoints(points, false);
        std::vector<sys::Point2d> left;
        // Both sides of the floor's every span are built serially before its beams calculate
        // side by side: the outline takes one block for its two sides.
        outlineCache.reserve(2 * points.size());
        OffsetPolyline(points, half, outlineCache);
        OffsetPolyline(points, -half, left);
        outlineCache.insert(outlineCache.end(), left.rbegin(), left.rend());
        return;
    }
    std::vector<sys::PolyVertex> r;
    std::vector<sys::PolyVertex> l;
    OffsetCentreLine(r, -half);
    OffsetCentreLine(l, half);
    std::vector<sys::Point2d> right;
    std::vector<sys::Point2d> left;
    if (r.size() == l.size()) {
        for (std::size_t k = 1; k < r.size(); ++k) {
            const sys::PolyVertex& r0 = r[k - 1];
            const sys::PolyVertex& l0 = l[k - 1];
            sys::Arc2d arcR;
            sys::Arc2d arcL;
            if (r0.bulge != 0.0f && l0.bulge != 0.0f && sys::Arc2d::FromBulge(r0.point, r[k].point, r0.bulge, arcR) &&
                sys::Arc2d::FromBulge(l0.point, l[k].point, l0.bulge, arcL)) {
                const int countR = PointCount(arcR.Sweep(), kRadiansPerTwoDegrees);
                const int countL = PointCount(arcL.Sweep(), kRadiansPerTwoDegrees);
                if (countR >= 2 && countL >= 2) {
                    const int count = std::max(countR, countL);
                    std::vector<sys::Point2d> pointsR = DivideArc(arcR, count);
                    std::vector<sys::Point2d> pointsL = DivideArc(arcL, count);
                    if (r0.bulge < 0.0f) {
                        std::reverse(pointsR.begin(), pointsR.end());
                        std::reverse(pointsL.begin(), pointsL.end());
                    }
                    right.insert(right.end(), pointsR.begin(), pointsR.end() - 1);
                    left.insert(left.end(), pointsL.begin(), pointsL.end() - 1);
                    continue;
                }
            }
            right.push_back(r0.point);
            left.push_back(l0.point);
        }
    } else {
        // The offset kept a joint on one side only, so the sides cannot be paired vertex by
        // vertex: each side is divided on its own, which keeps the band's shape but not the
        // matching of points across it.
        ExpandSide(r, right);
        ExpandSide(l, left);
    }
    if (!r.empty()) right.push_back(r.back().point);
    if (!l.empty()) left.push_back(l.back().point);
    outlineCache = std::move(right);
    outlineCache.insert(outlineCache.end(), left.rbegin(), left.rend());
}

void BeamSpanModel::SetLevelTopLine(const int& z)
{
    topProfile.clear();
    for (const sys::PolyVertex& v : centreLine) topProfile.emplace_back(v.point.x, v.point.y, z);
    // The body faces follow the top line.
    ResetCaches();
}

void BeamSpanModel::SumLengthsByDirection(std::vector<DirectionLength>& list) const
{
    for (std::size_t i = 1; i < centreLine.size(); ++i) {
        const sys::Point2d chord = centreLine[i].point.Subtract(centreLine[i - 1].point);
        const sys::Point2d d = chord.Normalized();
        if (d.Length() < kZeroLength) continue;
        const double len = chord.Length();
        const auto match = std::find_if(
            list.begin(), list.end(), [&](const DirectionLength& e) { return e.direction.Dot(d) > kSameDirectionCos; });
        if (match != list.end()) {
            match->length += len;
        } else {
            list.push_back(DirectionLength{len, d});
        }
    }
}

} // namespace korvath
