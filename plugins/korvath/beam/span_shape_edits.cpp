// Reshaping a span: vertex and edge drags, inserted vertices, arc toggles, splitting and
// joining. The marks stay measured from the span's start along the new centre line.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/circle_routines.h"
#include "plugins/korvath/beam/span_query.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

constexpr double kEndSnapCos = 0.97;
constexpr double kAlongCos = 0.9997;
constexpr double kCleanUp = 20.0;
constexpr double kParallelEdgeCos = 0.9999;
constexpr double kParallelSideCos = 0.9996;

// A mark position as the record stores it, kept inside the 32-bit range.
std::int32_t TruncPosition(double value)
{
    if (!(value == value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

bool Near(const sys::Point2d& a, const sys::Point2d& b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

template <typename Keep> void KeepMarks(std::vector<SpanMark>& marks, Keep keep)
{
    marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const SpanMark& m) { return !keep(m); }), marks.end());
}

} // namespace

int BeamSpanModel::MoveVertex(int index, sys::Point2d point, sys::Point2d offset, double scale)
{
    const int n = static_cast<int>(centreLine.size());
    if (n < 2 || index < 0 || index >= n) return static_cast<int>(marks.size());
    const auto v = [&](int k) -> const sys::Point2d& { return centreLine[static_cast<std::size_t>(k)].point; };

    if (index == 0 || index == n - 1) {
        const sys::Point2d e = index == 0 ? v(0).Subtract(v(1)).Normalized() : v(n - 1).Subtract(v(n - 2)).Normalized();
        if (std::abs(e.Dot(offset.Normalized())) > kEndSnapCos) offset = e.Multiply(e.Dot(offset));
    }
    const sys::Point2d newPoint = point.Add(offset);
    if (index == 0) {
        const sys::Point2d e = v(0).Subtract(v(1)).Normalized();
        if (std::abs(e.Dot(offset.Normalized())) > kAlongCos) {
            const double d = e.Dot(offset);
            for (SpanMark& mark : marks) mark.position = TruncPosition(mark.position + d);
            KeepMarks(marks, [](const SpanMark& m) { return m.position >= 0; });
        }
    }
    centreLine[static_cast<std::size_t>(index)].point = newPoint;

    const auto straight = [&](int k) { return centreLine[static_cast<std::size_t>(k)].bulge == 0.0f; };
    const auto erase = [&](int k) { centreLine.erase(centreLine.begin() + k); };
    if (n > 2) {
        if (index == 0) {
            if (straight(0) && straight(1) &&
                std::abs(v(2).Subtract(v(0)).Normalized().Dot(v(1).Subtract(v(0)))) / scale < kCleanUp)
                erase(1);
        } else if (index == n - 1) {
            if (straight(n - 2) && straight(n - 3) &&
                std::abs(v(n - 1).Subtract(v(n - 3)).Normalized().Dot(v(n - 2).Subtract(v(n - 3)))) / scale < kCleanUp)
                erase(n - 2);
        } else if (straight(index) && straight(index - 1)) {
            const sys::Point2d normal = v(index + 1).Subtract(v(index)).Normalized().Perpendicular();
            if (std::abs(normal.Dot(v(index).Subtract(v(index - 1)))) / scale < kCleanUp) erase(index);
        }
    }
    for (std::size_t k = 1; centreLine.size() > 2 && k < centreLine.size();) {
        if (centreLine[k - 1].point.Subtract(centreLine[k].point).Length() > kCleanUp) {
            ++k;
            continue;
        }
        const bool startsArc = k + 1 < centreLine.size() && centreLine[k].bulge != 0.0f;
        centreLine.erase(centreLine.begin() + static_cast<std::ptrdiff_t>(startsArc ? k - 1 : k));
    }
    ResetCaches();
    const double length = Length();
    KeepMarks(marks, [&](const SpanMark& m) { return m.position >= 0 && m.position <= length; });
    return static_cast<int>(marks.size());
}

int BeamSpanModel::FindOutlineEdge(const ZrdFoucs* beam, const sys::Point2d& p, const sys::Point2d& q)
{
    std::vector<sys::Point2d> outline;
    GetOutline(outline, beam);
    if (outline.size() < 4) return -1;
    for (const int k : {3, 0, 1, 2}) {
        if (Near(outline[static_cast<std::size_t>(k)], p, 1.0) &&
            Near(outline[static_cast<std::size_t>((k + 1) % 4)], q, 1.0))
            return k;
    }
    return -1;
}

void BeamSpanModel::MoveOutlineEdge(const ZrdFoucs* beam, int code, const sys::Segment2d& segment)
{
    std::vector<sys::Point2d> outline;
    GetOutline(outline, beam);
    const std::size_t k = static_cast<std::size_t>((code >> 8) & 0xFF);
    const std::size_t n = centreLine.size();
    if (k >= outline.size() || outline.size() < 4 || n < 2) return;
    const std::size_t k2 = k + 1 == outline.size() ? 0 : k + 1;
    const sys::Point2d along = segment.end.Subtract(segment.start).Normalized();
    if (std::abs(outline[k2].Subtract(outline[k]).Normalized().Dot(along)) < kParallelEdgeCos) return;

    const sys::Point2d first = centreLine.front().point;
    const sys::Point2d last = centreLine.back().point;
    if (k == 3) {
        const sys::Point2d e = first.Subtract(last).Normalized();
        MoveVertex(0, first, e.Multiply(e.Dot(segment.start.Subtract(first))), 1.0);
    } else if (k == 1) {
        const sys::Point2d e = last.Subtract(first).Normalized();
        MoveVertex(static_cast<int>(n) - 1, last, e.Multiply(e.Dot(segment.start.Subtract(last))), 1.0);
    } else if (k == 0 || k == 2) {
        const double c = along.Dot(last.Subtract(first).Normalized());
        if (std::abs(c) < kParallelSideCos) return;
        const sys::Point2d d = c < 0.0 ? along.Negated() : along;
        const sys::Point2d m = d.Perpendicular();
        const sys::Point2d& startCorner = outline[k == 2 ? 3 : 0];
        const sys::Point2d& endCorner = outline[k == 2 ? 2 : 1];
        centreLine.front().point = first.Add(m.Multiply(segment.start.Subtract(startCorner).Dot(m)));
        centreLine.back().point = last.Add(m.Multiply(segment.start.Subtract(endCorner).Dot(m)));
    }
    ResetCaches();
}

int BeamSpanModel::InsertVertexAt(const sys::Point2d& p, const ZrdFoucs* beam)
{
    notation::BeamSection section;
    QueryBeamSpan(*this, kSpanSection, beam, &section);
    const double reach = 0.51 * section.width;
    for (std::size_t k = 1; k < centreLine.size(); ++k) {
        sys::PolyVertex& q = centreLine[k - 1];
        const sys::Point2d& r = centreLine[k].point;
        const sys::Point2d u = r.Subtract(q.point).Normalized();
        const double len = r.Subtract(q.point).Length();
        const bool isArc = q.bulge != 0.0f;
        if (!isArc && std::abs(p.Subtract(q.point).Dot(u.Perpendicular())) > reach) continue;
        const double t = p.Subtract(q.point).Dot(u);
        if (t < 0.0 || t > len - 5.0) continue;
        if (isArc) {
            sys::Arc2d arc;
            if (!sys::Arc2d::FromBulge(q.point, r, q.bulge, arc)) continue;
            const sys::Point2d toP = p.Subtract(arc.Center()).Normalized();
            // p at the centre gives no direction to look along.
            if (toP.x == 0.0 && toP.y == 0.0) continue;
            sys::Point2d points[2];
            int count = 0;
            CircleLineIntersect(arc, sys::Line2d(arc.Center(), toP), points, count);
            if (count == 0) continue;
            sys::Point2d onArc = points[0];
            if (count == 2 && points[1].Subtract(p).Length() < points[0].Subtract(p).Length()) onArc = points[1];
            if (onArc.Subtract(p).Length() > reach) continue;
            const double sweep = arc.Sweep();
            const float sign = q.bulge < 0.0f ? -1.0f : 1.0f;
            q.bulge = static_cast<float>(ArcBulgeBetween(q.point, onArc, arc));
            // The rest of the arc stays an arc, so that adding a grip leaves the shape as it was.
            const double rest = sweep - arc.Sweep();
            const float restBulge = rest > 0.0 ? sign * static_cast<float>(std::tan(rest / 4.0)) : 0.0f;
            centreLine.insert(centreLine.begin() + static_cast<std::ptrdiff_t>(k), sys::PolyVertex(onArc, restBulge));
        } else {
            centreLine.insert(centreLine.begin() + static_cast<std::ptrdiff_t>(k),
                              sys::PolyVertex(q.point.Add(u.Multiply(t)), 0.0f));
        }
        ResetCaches();
        return static_cast<int>(k);
    }
    return -1;
}

void BeamSpanModel::ToggleArcAt(const sys::Point2d& p)
{
    topProfile.clear();
    marks.clear();
    ResetCaches();
    for (std::size_t k = 1; k < centreLine.size(); ++k) {
        sys::PolyVertex& q = centreLine[k - 1];
        const sys::Point2d chord = centreLine[k].point.Subtract(q.point);
        const double t = p.Subtract(q.point).Dot(chord.Normalized());
        if (t >= 0.0 && t < chord.Length()) {
            q.bulge = q.bulge != 0.0f ? 0.0f : -0.25f;
            return;
        }
    }
}

bool BeamSpanModel::SplitAt(double position, double gap, BeamSpanModel& tail)
{
    if (centreLine.size() < 2 || &tail == this) return false;
    sys::PolyVertex& first = centreLine.front();
    sys::PolyVertex& last = centreLine.back();
    const sys::Point2d e = last.point.Subtract(first.point).Normalized();
    const sys::Point2d splitPoint = first.point.Add(e.Multiply(position));
    const sys::Point2d tailStart = splitPoint.Add(e.Multiply(gap));
    ResetCaches();
    if (position < 0.0) {
        first.point = splitPoint;
        const std::int32_t grow = TruncPosition(-position);
        for (SpanMark& mark : marks) mark.position = TruncPosition(static_cast<double>(mark.position) + grow);
        return false;
    }
    if (position + gap > std::trunc(Length())) {
        last.point = tailStart;
        KeepMarks(marks, [&](const SpanMark& m) { return m.position <= position; });
        return false;
    }
    tail.centreLine.push_back(sys::PolyVertex(tailStart, 0.0f));
    tail.centreLine.push_back(last);
    for (const SpanMark& mark : marks) {
        if (mark.position <= position) continue;
        const std::int32_t moved = TruncPosition(mark.position - position - gap / 2.0);
        if (moved > 0) {
            SpanMark copy = mark;
            copy.position = moved;
            tail.marks.push_back(std::move(copy));
        }
    }
    KeepMarks(marks, [&](const SpanMark& m) { return m.position <= position; });
    last.point = splitPoint;
    tail.ResetCaches();
    return true;
}

void BeamSpanModel::AppendSpan(BeamSpanModel& head, const BeamSpanModel& next)
{
    if (&head == &next || head.centreLine.empty() || next.centreLine.empty()) return;
    head.supportNotes[2] = next.supportNotes[2];
    head.supportNotes[3] = next.supportNotes[3];
    const sys::Point2d headFirst = head.centreLine.front().point;
    const sys::Point2d headLast = head.centreLine.back().point;
    if (!next.marks.empty()) {
        const sys::Point2d e = headLast.Subtract(headFirst).Normalized();
        const double a = next.centreLine.front().point.Subtract(headLast).Dot(e);
        const double b = headLast.Subtract(headFirst).Dot(e);
        const std::int32_t shift = TruncPosition(a + b);
        for (const SpanMark& mark : next.marks) {
            SpanMark moved = mark;
            moved.position = TruncPosition(static_cast<double>(mark.position) + shift);
            head.marks.push_back(std::move(moved));
        }
    }
    head.centreLine.back() = next.centreLine.back();
    head.ResetCaches();
}

bool BeamSpanModel::SameDirection(const BeamSpanModel& other) const
{
    if (centreLine.empty() || other.centreLine.empty()) return false;
    const sys::Point2d a = centreLine.back().point.Subtract(centreLine.front().point).Normalized();
    const sys::Point2d b = other.centreLine.back().point.Subtract(other.centreLine.front().point).Normalized();
    return a.Dot(b) >= 0.0;
}

} // namespace korvath
