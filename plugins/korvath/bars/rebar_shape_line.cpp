// The bar line's comparisons and the length primitives on point paths.
#include "plugins/korvath/bars/rebar_shape_line.h"

#include <cmath>
#include <cstddef>

#include "plugins/korvath/bars/whole_millimetres.h"

namespace korvath {

namespace {

bool SamePoints(const BarPolyline& a, const BarPolyline& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Differs(b[i])) return false;
    }
    return true;
}

} // namespace

bool RebarShapeLine::Equals(const RebarShapeLine& other) const
{
    return owner == other.owner && SamePoints(path, other.path);
}

double PolylineLength3d(std::span<const sys::Point3d> points)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += (points[i] - points[i - 1]).Length();
    return sum + 0.5;
}

double PolylineLength3d(const RebarShapeLine& line)
{
    return PolylineLength3d(line.path);
}

void TrimPolyline(BarPolyline& points, int length, bool fromStart)
{
    if (points.size() < 2) return;
    if (fromStart) {
        double rest = length;
        while (points.size() >= 2) {
            const sys::Point3d step = points[1] - points[0];
            const double segment = step.Length();
            if (rest >= segment) {
                points.erase(points.begin());
                rest -= std::trunc(segment);
                continue;
            }
            points[0] = points[0] + step.Normalized() * rest;
            return;
        }
        return;
    }
    double sum = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = (points[i] - points[i - 1]).Length();
        sum += segment;
        if (std::fabs(sum - length) < 1.0) {
            points.resize(i + 1);
            return;
        }
        if (sum > length) {
            const double excess = sum - length;
            points[i] = points[i] + (points[i - 1] - points[i]).Normalized() * excess;
            points.resize(i + 1);
            return;
        }
    }
}

void RebarShapeLine::Trim(RebarShapeLine& line, int length, bool fromStart)
{
    TrimPolyline(line.drawn, length, fromStart);
    TrimPolyline(line.path, length, fromStart);
}

void RebarShapeLine::MoveEnd(RebarShapeLine& line, int distance, bool atStart)
{
    if (!atStart && distance < 0) {
        // A damaged record can hold a path of any length: the conversion must stay defined.
        Trim(line, WholeMillimetres(PolylineLength3d(line) + distance), false);
        return;
    }
    if (atStart && distance > 0) {
        Trim(line, distance, true);
        return;
    }
    if (line.path.size() < 2) return;
    if (!atStart) {
        const std::size_t n = line.path.size();
        const sys::Point3d step = (line.path[n - 1] - line.path[n - 2]).Normalized() * distance;
        line.path.back() = line.path.back() + step;
        if (!line.drawn.empty()) line.drawn.back() = line.drawn.back() + step;
        return;
    }
    const sys::Point3d step = (line.path[1] - line.path[0]).Normalized() * distance;
    line.path.front() = line.path.front() + step;
    if (!line.drawn.empty()) line.drawn.front() = line.drawn.front() + step;
}

void RebarShapeLine::OffsetOutline(RebarShapeLine& line, const sys::Point3d& offset, int vertex, bool before)
{
    const int n = static_cast<int>(line.drawn.size());
    if (before) {
        for (int i = 0; i <= vertex && i < n; ++i) line.drawn[i] = line.drawn[i] + offset;
    } else {
        for (int i = vertex < -1 ? 0 : vertex + 1; i < n; ++i) line.drawn[i] = line.drawn[i] + offset;
    }
    line.path = line.drawn;
}

} // namespace korvath

