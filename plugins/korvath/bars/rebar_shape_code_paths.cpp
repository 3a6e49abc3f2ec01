// RebarShapeCode's point paths: the segments of one end code added to one end of a bar's
// polyline, in 3D for calculated bars, in 2D for rebar-list sketches, and in 2D with hooks
// as symbols for the rebar editor. Each walks the segments from the bar's end outward,
// turning a running direction by each segment's turn.
#include "plugins/korvath/bars/rebar_shape_code.h"

namespace korvath {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

template <typename Point>
Point OutwardDirection(const std::vector<Point>& path, bool atStart)
{
    const std::size_t n = path.size();
    return atStart ? path[0].Subtract(path[1]).Normalized() : path[n - 1].Subtract(path[n - 2]).Normalized();
}

template <typename Point>
void AddPoint(std::vector<Point>& path, bool atStart, const Point& p)
{
    if (atStart)
        path.insert(path.begin(), p);
    else
        path.push_back(p);
}

template <typename Point>
const Point& EndPoint(const std::vector<Point>& path, bool atStart)
{
    return atStart ? path.front() : path.back();
}

} // namespace

void RebarShapeCode::AppendPath3d(const RebarShapeCode& code, int sense, std::vector<sys::Point3d>& path,
                                  sys::Point3d axis, bool atStart, int minLength)
{
    const int n = code.SegmentCount();
    if (n == 0 || path.size() < 2) return;
    sys::Point3d dir = OutwardDirection(path, atStart);
    // The negated axis at the start mirrors the end, so one code shapes both ends alike.
    const sys::Point3d rotationAxis = atStart ? axis.Negated() : axis;
    for (int i = 0; i < n; ++i) {
        int length = 0;
        WordLength(code.words[i], &length);
        if (length == 0 || length < minLength) length = minLength;
        dir.RotateAboutAxis(rotationAxis, code.SegmentTurn(i) * sense * kRadiansPerDegree);
        AddPoint(path, atStart, EndPoint(path, atStart).Add(dir.Multiply(length)));
    }
}

void RebarShapeCode::AppendPath2d(const RebarShapeCode& code, std::vector<sys::Point2d>& path, int fixedLength,
                                  bool atStart, bool mirrored)
{
    const int n = code.SegmentCount();
    if (n == 0 || path.size() < 2) return;
    sys::Point2d dir = OutwardDirection(path, atStart);
    const int k = mirrored ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        int length = fixedLength;
        if (fixedLength == -1) WordLength(code.words[i], &length);
        const int turn = code.SegmentTurn(i) * k;
        dir = dir.Rotated((atStart ? -turn : turn) * kRadiansPerDegree);
        AddPoint(path, atStart, EndPoint(path, atStart).Add(dir.Multiply(length)));
    }
}

void RebarShapeCode::AppendSymbolPath(const RebarShapeCode& code, std::vector<sys::Point2d>& path, bool atStart,
                                      int sense)
{
    const int n = code.SegmentCount();
    if (n == 0 || path.size() < 2) return;
    sys::Point2d dir = OutwardDirection(path, atStart);
    sys::Point2d p = EndPoint(path, atStart);
    // Turns go the other way round at the end than at the start.
    const int side = atStart ? sense : -sense;
    if (code.IsHook()) {
        constexpr double kTick = 60.0;
        dir = dir.Rotated(90 * side * kRadiansPerDegree);
        p = p.Add(dir.Multiply(kTick));
        AddPoint(path, atStart, p);
        const int further = code.SegmentTurn(0) == 180 ? 90 : 45;
        dir = dir.Rotated(further * side * kRadiansPerDegree);
        int length = 0;
        WordLength(code.words[0], &length);
        p = p.Add(dir.Multiply(length));
        AddPoint(path, atStart, p);
        return;
    }
    for (int i = 0; i < n; ++i) {
        dir = dir.Rotated(code.SegmentTurn(i) * side * kRadiansPerDegree);
        int length = 0;
        WordLength(code.words[i], &length);
        p = p.Add(dir.Multiply(length));
        AddPoint(path, atStart, p);
    }
}

} // namespace korvath
