// The drawing geometry of a bar item: lines from picked points, drawn polylines with end
// shapes, end symbols, path classification and sketch, stretches and joint regions.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace korvath {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

bool NearlySame(const sys::Point3d& a, const sys::Point3d& b)
{
    return std::fabs(a.x - b.x) < 5 && std::fabs(a.y - b.y) < 5 && std::fabs(a.z - b.z) < 5;
}

void MergeNearPoints(BarPolyline& points)
{
    std::size_t i = 1;
    while (i < points.size()) {
        if (NearlySame(points[i - 1], points[i]))
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

sys::Point3d RebarShapeEditGeometryDirection(std::span<const sys::Point3d> points, int from, int to)
{
    return (points[static_cast<std::size_t>(to)] - points[static_cast<std::size_t>(from)]).Normalized();
}

// A crank starting at point a has the points a-1 .. a+2.
bool CrankFits(const BarPolyline& points, int a)
{
    return a >= 1 && static_cast<std::size_t>(a) + 2 < points.size();
}

void ErasePair(BarPolyline& points, int a)
{
    const auto at = points.begin() + a;
    points.erase(at, at + 2);
}

bool NearRightOrHalfTurn(int turn)
{
    return std::abs(turn - 90) <= 2 || std::abs(turn - 45) <= 2;
}

// A one-segment end whose bend is neither a right angle nor 45 degrees.
bool OddSingleBend(const RebarShapeCode& code)
{
    return !code.IsSymbolEnd() && code.SegmentCount() == 1 && !NearRightOrHalfTurn(code.SegmentTurn(0));
}

} // namespace

void RebarShapeEdit::AddLineFromPoints(const std::vector<sys::Point3d>& points, const std::vector<int>* crankIndices)
{
    RebarShapeLine line;
    line.drawn = points;
    line.path = points;
    static const std::vector<int> kNoCranks;
    const std::vector<int>& cranks = crankIndices != nullptr ? *crankIndices : kNoCranks;
    for (auto it = cranks.rbegin(); it != cranks.rend(); ++it) {
        const int a = *it;
        if (!CrankFits(line.path, a)) continue;
        if (RebarShapeEditGeometryDirection(line.path, a - 1, a)
                .Dot(RebarShapeEditGeometryDirection(line.path, a + 1, a + 2)) > 0.9996)
            ErasePair(line.path, a);
    }
    MergeNearPoints(line.path);
    for (auto it = cranks.rbegin(); it != cranks.rend(); ++it) {
        const int a = *it;
        if (!CrankFits(line.drawn, a)) continue;
        const sys::Point3d s = RebarShapeEditGeometryDirection(line.drawn, a - 1, a);
        if (s.Dot(RebarShapeEditGeometryDirection(line.drawn, a + 1, a + 2)) <= 0.9997) continue;
        if (s.Dot(RebarShapeEditGeometryDirection(line.drawn, a, a + 1)) < 0.9997) continue;
        const sys::Point3d up = sys::Point3d(-s.y, s.x, 0.0).Cross(s).Normalized();
        const sys::Point3d middle = line.drawn[static_cast<std::size_t>(a) + 1] - line.drawn[static_cast<std::size_t>(a)];
        if (std::fabs(middle.Dot(up)) <= 5) ErasePair(line.drawn, a);
    }
    MergeNearPoints(line.drawn);
    lines.push_back(std::move(line));
}

void RebarShapeEdit::BuildDrawPolyline(int line, int groupType, std::vector<sys::Point3d>& out, int counts[2],
                                       bool adjust) const
{
    counts[0] = 0;
    counts[1] = 0;
    out.clear();
    if (line < 0 || static_cast<std::size_t>(line) >= lines.size()) return;
    const RebarShapeLine& source = lines[static_cast<std::size_t>(line)];
    out.assign(source.drawn.begin(), source.drawn.end());
    if (out.size() < 2) return;
    int size = 80;
    if (adjust && (groupType == 9 || groupType == 10)) {
        const sys::Point3d d = (out.back() - out.front()).Normalized();
        const double back = groupType == 10 ? 6 : 4;
        const double on = groupType == 10 ? 6 : 13;
        out[0] = out[0] - d * back;
        out[1] = out[1] + d * on;
        size = 40;
    }
    if (endShape.SegmentCount() > 0) {
        const std::size_t before = out.size();
        const int sense = (source.flags & RebarShapeLine::kMirrorEnd) != 0 ? -1 : 1;
        RebarShapeCode::AppendPath3d(endShape, sense, out, endAxis, false, size);
        counts[1] = static_cast<int>(out.size() - before);
    }
    if (startShape.SegmentCount() > 0) {
        const std::size_t before = out.size();
        const int sense = (source.flags & RebarShapeLine::kMirrorStart) != 0 ? -1 : 1;
        RebarShapeCode::AppendPath3d(startShape, sense, out, startAxis, true, size);
        counts[0] = static_cast<int>(out.size() - before);
    }
}

void RebarShapeEdit::AppendEndSymbols(int barType, std::vector<sys::Point2d>& points) const
{
    if (points.size() < 2) return;
    const int sign = barType == 2 || (barType == 3 && startAxis.z < 0) ? -1 : 1;
    RebarShapeCode::AppendSymbolPath(startShape, points, true, sign);
    RebarShapeCode::AppendSymbolPath(endShape, points, false, sign);
}

int RebarShapeEdit::ClassifyPath(const int skips[2]) const
{
    if (lines.empty()) return 0;
    const BarPolyline& path = lines.front().path;
    const long long n = static_cast<long long>(path.size());
    const long long last = n - skips[1] - 1;
    bool any = false;
    double low = 0.0, high = 0.0;
    for (long long i = std::max<long long>(skips[0], 0); i <= last && i < n; ++i) {
        const double z = path[static_cast<std::size_t>(i)].z;
        if (!any) low = high = z;
        low = std::min(low, z);
        high = std::max(high, z);
        any = true;
    }
    if (any && high - low > 5) return 2;
    for (std::size_t j = 1; j + 1 < path.size(); ++j) {
        const sys::Point2d u = (PlanPoint(path[j]) - PlanPoint(path[j - 1])).Normalized();
        const sys::Point2d v = PlanPoint(path[j + 1]) - PlanPoint(path[j]);
        if (std::fabs(v.Dot(u.Perpendicular())) > 5) return 1;
    }
    return 0;
}

int RebarShapeEdit::SketchPath(int counts[2], std::vector<sys::Point2d>& out, int barType) const
{
    out.clear();
    if (lines.empty()) return 0;
    const BarPolyline& path = lines.front().path;
    if (path.size() < 3) {
        const bool odd = (barType == 1 || barType == 2) && (OddSingleBend(startShape) || OddSingleBend(endShape));
        if (!odd) return 0;
    }
    const int r = ClassifyPath(counts);
    if (r == 0 || path.empty()) return 0;

    sys::Point2d origin = PlanPoint(path.front());
    sys::Point2d axis = (PlanPoint(path.back()) - origin).Normalized();
    if (r == 1) {
        struct Run {
            sys::Point2d direction;
            double length;
            sys::Point2d start;
        };
        std::vector<Run> runs;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const sys::Point2d step = PlanPoint(path[i]) - PlanPoint(path[i - 1]);
            const sys::Point2d d = step.Normalized();
            const double length = step.Length();
            bool joined = false;
            for (Run& run : runs) {
                if (std::fabs(run.direction.Dot(d)) > 0.9996) {
                    run.length += length;
                    joined = true;
                    break;
                }
            }
            if (!joined) runs.push_back({d, length, PlanPoint(path[i - 1])});
        }
        const Run* longest = nullptr;
        for (const Run& run : runs) {
            if (longest == nullptr || run.length > longest->length) longest = &run;
        }
        if (longest != nullptr) {
            axis = longest->direction;
            origin = longest->start;
        }
    }
    for (const sys::Point3d& p : path) {
        const sys::Point2d local = PlanPoint(p) - origin;
        out.push_back({local.Dot(axis), r == 2 ? p.z : local.Dot(axis.Perpendicular())});
    }
    bool straight = true;
    for (std::size_t i = 2; i < out.size() && straight; ++i) {
        const sys::Point2d a = (out[i - 1] - out[i - 2]).Normalized();
        const sys::Point2d b = (out[i] - out[i - 1]).Normalized();
        const double angle = std::acos(std::clamp(a.Dot(b), -1.0, 1.0)) * kDegreesPerRadian;
        if (std::trunc(angle) > 0) straight = false;
    }
    if (!straight || r == 2) {
        counts[0] = startShape.SegmentCount();
        counts[1] = endShape.SegmentCount();
        return r;
    }
    return 0;
}

void RebarShapeEdit::StretchPolylines(std::vector<std::vector<sys::Point3d>>& out, bool place,
                                      const sys::Point2d& origin, const sys::Point2d& direction) const
{
    out.clear();
    if (lines.empty()) return;
    std::vector<sys::Point3d> rest = lines.front().path.ToVector();
    if (joints.empty()) {
        out.push_back(std::move(rest));
    } else {
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const RebarJoint& joint = joints[i];
            double walk = (i == 0 ? joint.length / 2 : joint.length) + static_cast<double>(joint.gap);
            std::vector<sys::Point3d> piece;
            if (!rest.empty()) piece.push_back(rest.front());
            while (walk > 0 && rest.size() >= 2) {
                const sys::Point3d step = rest[1] - rest[0];
                const double length = step.Length();
                if (length > walk) {
                    const sys::Point3d at = rest[0] + step.Normalized() * walk;
                    piece.push_back(at);
                    rest[0] = at;
                    walk = 0;
                } else {
                    piece.push_back(rest[1]);
                    walk -= length;
                    rest.erase(rest.begin());
                }
            }
            out.push_back(std::move(piece));
        }
        out.push_back(std::move(rest));
    }
    if (!place) return;
    const double angle = direction.Angle();
    const double c = std::cos(angle), s = std::sin(angle);
    for (std::vector<sys::Point3d>& polyline : out) {
        for (sys::Point3d& p : polyline) {
            p = {p.x * c + origin.x, p.x * s + origin.y, p.z};
        }
    }
}

// A weld of type 4 is a point at the joint. Any other joint's region starts at the joint
// and runs forward over its length, at least 100 mm, following the path round corners.
void JointRegionPolylines(const std::vector<sys::Point3d>& points, int from, int to,
                          const std::vector<RebarJoint>& joints, std::vector<std::vector<sys::Point3d>>& out)
{
    out.clear();
    const int first = std::max(from, 1);
    const int last = std::min(to, static_cast<int>(points.size()));
    double running = 0.0;
    for (const RebarJoint& joint : joints) {
        const bool butt = joint.Type() == RebarJoint::kButtWeld;
        double start = running + joint.gap;
        double remaining = butt ? 0.0 : 2.0 * std::max(joint.length * 0.5, 50.0);
        out.emplace_back();
        std::vector<sys::Point3d>& region = out.back();
        for (int j = first; j < last; ++j) {
            const sys::Point3d& a = points[static_cast<std::size_t>(j - 1)];
            const sys::Point3d& b = points[static_cast<std::size_t>(j)];
            const sys::Point3d d = (b - a).Normalized();
            const double length = (b - a).Length();
            if (start > length) {
                start -= length;
                continue;
            }
            if (region.empty()) region.push_back(a + d * start);
            if (butt) break;
            const double room = length - start;
            if (room >= remaining) {
                region.push_back(a + d * (start + remaining));
                break;
            }
            if (room > 0) region.push_back(b);
            remaining -= room;
            start = 0.0;
        }
        running += joint.gap;
        if (joint.IsFullLength()) running += joint.length;
    }
}

void LapJointSegments(const RebarShapeEdit& record, std::vector<sys::Segment3d>& out)
{
    const auto isLap = [](const RebarJoint& joint) { return joint.kind == RebarJoint::kLap; };
    if (std::none_of(record.joints.begin(), record.joints.end(), isLap) || record.lines.empty()) return;
    const std::vector<sys::Point3d> path = record.lines.front().path.ToVector();
    std::vector<std::vector<sys::Point3d>> regions;
    JointRegionPolylines(path, 1, static_cast<int>(path.size()), record.joints, regions);
    for (std::size_t i = 0; i < regions.size() && i < record.joints.size(); ++i) {
        if (!isLap(record.joints[i])) continue;
        const std::vector<sys::Point3d>& region = regions[i];
        for (std::size_t k = 1; k < region.size(); ++k) out.emplace_back(region[k - 1], region[k]);
    }
}

} // namespace korvath
