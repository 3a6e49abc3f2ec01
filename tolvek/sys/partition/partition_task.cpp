// sys::PartitionTask: the paths and the partition searches for points, arcs and segments.
//
// A straight edge belongs to a partition when a worthwhile part of it lies inside: with
// the strip off, any crossing of the boundary farther than 50 mm from both ends of the
// edge settles it; otherwise the pieces between crossings are measured against a threshold
// (half the strip width when the strip is on and wider than 100 mm, else 50 mm), so that a
// bar only grazing a partition across the strip is not counted to it.
#include "tolvek/sys/partition/partition_task.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {

namespace {

// Distances along a segment closer than this to its ends do not count as crossings
// (millimetres).
constexpr double kEndMargin = 50.0;
// Side values of a polygon vertex below this magnitude count as on the segment's line.
constexpr double kOnLine = 1e-6;
// Strips up to this width leave the end margin as the threshold.
constexpr std::uint16_t kNarrowStrip = 100;

double SnapToLine(double v) {
    return std::fabs(v) < kOnLine ? 0.0 : v;
}

bool HasArea(const PartitionTaskPath& path) {
    return path.points.size() >= PartitionTask::kMinPathPoints;
}

} // namespace

void PartitionTask::AddPath(const std::vector<Point2d>& points, const wchar_t* name) {
    PartitionTaskPath path;
    path.points = points;
    if (name && name[0] != L'\0') path.name = name;
    paths_.push_back(std::move(path));
}

Bound2d PartitionTask::PathBounds(int i) const {
    const std::vector<Point2d>& points = paths_[static_cast<std::size_t>(i)].points;
    // A path the file kept without points bounds nothing.
    if (points.empty()) return Bound2d();
    return Bound2d(points.data(), static_cast<int>(points.size()));
}

std::int32_t PartitionTask::IndexOfPoint(const Point2d* point) const {
    if (!point) return 0;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        if (PointInPolygon2d(paths_[i].points, *point) != 0) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

std::int32_t PartitionTask::IndexOfEdge(const PolyVertex* vertex, const Point2d* next) const {
    if (!vertex || !next || paths_.empty()) return 0;
    Arc2d arc;
    if (vertex->bulge != 0.0f && Arc2d::FromBulge(vertex->point, *next, vertex->bulge, arc))
        return IndexOfArc(arc, vertex->point, *next);
    return IndexOfSegment(vertex->point, *next);
}

std::int32_t PartitionTask::IndexOfArc(const Arc2d& arc, const Point2d& a, const Point2d& b) const {
    const Bound2d box = arc.BoundingBox();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const std::vector<Point2d>& p = paths_[i].points;
        if (!HasArea(paths_[i]) || !PathBounds(static_cast<int>(i)).Intersects(box)) continue;
        const auto number = static_cast<std::int32_t>(i + 1);
        const int ta = PointInPolygon2d(p, a);
        const int tb = PointInPolygon2d(p, b);
        if (ta == 1 || tb == 1) return number;
        if (ta == -1 && tb == -1) {
            const Point2d middle = arc.PointAt(arc.StartAngle() + arc.Sweep() / 2.0);
            if (PointInPolygon2d(p, middle) == 1) return number;
        }
        Point2d hits[2];
        for (std::size_t j = 0; j < p.size(); ++j) {
            const Point2d& from = p[j == 0 ? p.size() - 1 : j - 1];
            if (arc.IntersectSegment(Segment2d(from, p[j]), hits) >= 1) return number;
        }
    }
    return 0;
}

std::int32_t PartitionTask::IndexOfSegment(const Point2d& a, const Point2d& b) const {
    const Point2d d = b.Subtract(a);
    const double length = d.Length();
    const Point2d u = d.Normalized();
    const Point2d n = u.Perpendicular();
    const Bound2d box(a, b);
    const auto along = [&](double s) { return a.Add(u.Multiply(s)); };

    std::vector<double> crossings;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const std::vector<Point2d>& p = paths_[i].points;
        if (!HasArea(paths_[i]) || !PathBounds(static_cast<int>(i)).Intersects(box)) continue;
        const auto number = static_cast<std::int32_t>(i + 1);

        crossings.clear();
        for (std::size_t j = 0; j < p.size(); ++j) {
            const Point2d& from = p[j == 0 ? p.size() - 1 : j - 1];
            const Point2d& to = p[j];
            const double c = SnapToLine(n.Dot(from.Subtract(a)));
            const double e = SnapToLine(n.Dot(to.Subtract(a)));
            if (c == 0.0 && e == 0.0) {
                // The polygon edge lies on the segment's line: it settles the question when
                // it covers some of the segment away from both ends.
                double s0 = u.Dot(from.Subtract(a));
                double s1 = u.Dot(to.Subtract(a));
                if (s0 > s1) std::swap(s0, s1);
                if (s0 <= length - kEndMargin && s1 >= kEndMargin) return number;
            } else if ((c > 0.0) != (e > 0.0)) {
                const Point2d x = from.Add(to.Subtract(from).Multiply(c / (c - e)));
                const double o = u.Dot(x.Subtract(a));
                if (!postCastStrip_ && kEndMargin < o && o < length - kEndMargin) return number;
                if (0.0 < o && o < length) crossings.push_back(o);
            }
        }

        if (crossings.empty()) {
            if (PointInPolygon2d(p, a.Add(b).Multiply(0.5)) == 1) return number;
            continue;
        }

        const double threshold =
            postCastStrip_ && stripWidth_ > kNarrowStrip ? static_cast<double>(stripWidth_ / 2) : kEndMargin;
        std::sort(crossings.begin(), crossings.end());
        const double first = crossings.front();
        const double last = crossings.back();
        const double h = length - last;

        // The piece before the first crossing and the piece after the last one, each kept
        // when it lies inside and is longer than the threshold (whole millimetres).
        const int g = PointInPolygon2d(p, along(first / 2.0));
        if (g == 1 && threshold < std::trunc(first)) return number;
        const int o = PointInPolygon2d(p, along(last + h / 2.0));
        if (o == 1 && threshold < std::trunc(h)) return number;
        // One crossing: the partition that holds the longer part.
        if (crossings.size() == 1 && ((g == 1 && first >= h) || (o == 1 && h >= first))) return number;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            if (PointInPolygon2d(p, along((crossings[k] + crossings[k + 1]) / 2.0)) == 1) return number;
        }
    }
    return 0;
}

} // namespace sys
