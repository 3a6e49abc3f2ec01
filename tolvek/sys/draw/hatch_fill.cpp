// Hatches (types 1-3) and triangle patterns (types 4-6) of FillPolygon2d and of prepared
// pattern fills: families of parallel lines cut by the polygon, handed segment by segment to
// a HatchSegmentSink (for a drawing sink, its own DrawLine2d).
//
//   LineCrossings ......... crossing parameters of one line
//   LineRuns .............. solid pieces between crossing pairs
//   DashedRuns(X/Along) ... dashed pieces, on axis lines and on any line
//   Hatch*Famil* .......... the line families of each fill type
//   HatchSegments ......... a fill type's families; WorldDraw's operations wrap them
//
// Every fill works within a budget of steps (kFillBudget): a polygon from a damaged file
// can be kilometres wide with a pattern of a few millimetres, or lie so far out that a
// step no longer changes a coordinate; the fill then stops short instead of running for
// ever. A fill of any real drawing stays far inside it.
#include "tolvek/sys/draw/hatch_fill.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

namespace {

// The shortened constants the fills have always used: sqrt(2)/2, sqrt(3)/2, sqrt(3).
constexpr double kHalfRoot2 = 0.70710678;
constexpr double kHalfRoot3 = 0.8660254;
constexpr double kRoot3 = 1.732;

// Steps one fill may take: a dash costs 1, cutting a line the number of polygon points
// and a share for sorting and drawing its pieces.
constexpr long long kFillBudget = 1LL << 22;

class Budget {
public:
    bool Take(long long steps) {
        if (left_ < steps) {
            left_ = 0;
            return false;
        }
        left_ -= steps;
        return true;
    }

private:
    long long left_ = kFillBudget;
};

int ExactSign(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The pattern size: at least 1 (a NaN size counts as 1 too).
double PatternSize(double value) {
    return value > 1.0 ? value : 1.0;
}

// Sorted ascending; a NaN parameter (from a NaN point) bounds no piece and would break
// the ordering, and an infinite one (from an infinite point) would make a piece that no
// number of dashes covers, so both are dropped first. True when at least one pair remains.
bool SortParameters(std::vector<double>& t) {
    std::erase_if(t, [](double v) { return !std::isfinite(v); });
    std::sort(t.begin(), t.end());
    return t.size() >= 2;
}

// Whether adding step still changes v: far out, a pattern step of a few millimetres is lost
// in the rounding and a loop over the steps would stand still until the budget ran out.
bool Moves(double v, double step) {
    return v + step != v;
}

void LineRuns(HatchSegmentSink& sink, const Line2d& line, std::vector<double>& t) {
    if (!SortParameters(t)) return;
    for (std::size_t k = 1; k < t.size(); k += 2)
        sink.Segment(line.origin.Add(line.direction.Multiply(t[k - 1])),
                     line.origin.Add(line.direction.Multiply(t[k])));
}

// Dashes 0.7 S long at the multiples of S along the axis, gaps 0.3 S.
void DashedRuns(HatchSegmentSink& sink, std::vector<double>& t, const Point2d& origin, double S, int axis,
                Budget& budget) {
    if (!SortParameters(t)) return;
    const double o = origin.CoordValue(axis);
    for (std::size_t k = 1; k < t.size(); k += 2) {
        const double start = o + t[k - 1], end = o + t[k];
        const double c = std::ceil(start / S) * S;
        double dashStart = start, dashEnd = c - 0.3 * S;
        if (start > c - 0.3 * S) {
            dashStart = c;
            dashEnd = c + 0.7 * S;
        }
        while (end > dashStart) {
            if (!budget.Take(1)) return;
            Point2d a = origin, b = origin;
            a.Coord(axis) = dashStart;
            b.Coord(axis) = dashEnd < end ? dashEnd : end;
            sink.Segment(a, b);
            if (!Moves(dashEnd, S)) break;
            dashStart = dashEnd + 0.3 * S;
            dashEnd += S;
        }
    }
}

// Dashes D long at [k P - offset, k P - offset + D] in x with P = 3 D.
void DashedRunsX(HatchSegmentSink& sink, std::vector<double>& t, const Point2d& origin, double D,
                 double offset, Budget& budget) {
    if (!SortParameters(t)) return;
    const double P = 3 * D;
    for (std::size_t k = 1; k < t.size(); k += 2) {
        const double start = origin.x + t[k - 1], end = origin.x + t[k];
        double f = std::ceil(start / P) * P - offset;
        if (start > f) f += P;
        double dashStart = start, dashEnd = f - 2 * D;
        if (start > f - 2 * D) {
            dashStart = f;
            dashEnd = f + D;
        }
        while (end > dashStart) {
            if (!budget.Take(1)) return;
            sink.Segment(Point2d(dashStart, origin.y), Point2d(dashEnd < end ? dashEnd : end, origin.y));
            if (!Moves(dashEnd, 2 * D)) break;
            dashStart = dashEnd + 2 * D;
            dashEnd = dashStart + D;
        }
    }
}

// The same dashing with offset 0 in the line's own parameter.
void DashedRunsAlong(HatchSegmentSink& sink, std::vector<double>& t, const Line2d& line, double D,
                     Budget& budget) {
    if (!SortParameters(t)) return;
    const double P = 3 * D;
    for (std::size_t k = 1; k < t.size(); k += 2) {
        const double t0 = t[k - 1], t1 = t[k];
        const double b = std::ceil(t0 / P) * P;
        double dashStart = t0, dashEnd = b - 2 * D;
        if (b - 2 * D < t0) {
            dashStart = b;
            dashEnd = b + D;
        }
        while (t1 > dashStart) {
            if (!budget.Take(1)) return;
            const double e = dashEnd < t1 ? dashEnd : t1;
            sink.Segment(line.origin.Add(line.direction.Multiply(dashStart)),
                         line.origin.Add(line.direction.Multiply(e)));
            if (!Moves(dashEnd, 2 * D)) break;
            dashStart = dashEnd + 2 * D;
            dashEnd = dashStart + D;
        }
    }
}

// The crossings of one line, paid for; false when the budget is spent.
bool Cut(const Point2d* points, int count, const Line2d& line, std::vector<double>& t, Budget& budget) {
    if (!budget.Take(count + 16LL)) return false;
    t.clear();
    LineCrossings(points, count, line, t);
    return true;
}

// Type 1 lines, or with cross set the second family of type 2.
void DiagonalFamily(HatchSegmentSink& sink, const Point2d* points, int count, double value, bool cross,
                    Budget& budget) {
    const Bound2d box(points, count);
    const double S = 2 * PatternSize(value);
    const Point2d d(kHalfRoot2, kHalfRoot2), q(kHalfRoot2, -kHalfRoot2);
    const double lines = std::trunc(q.Dot(Point2d(box.Width(), -box.Height())) / S);
    // An outline with an infinite point has no line count to step through.
    if (!std::isfinite(lines)) return;
    const Point2d corner(box.min.x, box.max.y);
    std::vector<double> t;
    for (double i = 1; i <= lines; ++i) {
        const Line2d line =
            cross ? Line2d(box.min.Add(d.Multiply(S * i)), q) : Line2d(corner.Add(q.Multiply(S * i)), d);
        if (!Cut(points, count, line, t, budget)) return;
        LineRuns(sink, line, t);
    }
}

} // namespace

void LineCrossings(const Point2d* points, int count, const Line2d& line, std::vector<double>& out) {
    if (points == nullptr || count < 1) return;
    const Point2d& o = line.origin;
    const Point2d& d = line.direction;
    const Point2d q = d.Perpendicular();
    Point2d previous = points[count - 1];
    for (int i = 0; i < count; ++i) {
        const Point2d& current = points[i];
        const double d1 = q.Dot(previous.Subtract(o));
        const double d2 = q.Dot(current.Subtract(o));
        const int s1 = ExactSign(d1), s2 = ExactSign(d2);
        if (s1 != s2) {
            if (s1 != 0 && s2 != 0) {
                const Point2d x = previous.Add(current.Subtract(previous).Multiply(d1 / (d1 - d2)));
                out.push_back(d.Dot(x.Subtract(o)));
            } else if (s1 == 0 && s2 > 0) {
                out.push_back(d.Dot(previous.Subtract(o)));
            } else if (s2 == 0 && s1 > 0) {
                out.push_back(d.Dot(current.Subtract(o)));
            }
        }
        previous = current;
    }
}

namespace {

void HatchDiagonalFamily(HatchSegmentSink& sink, const Point2d* points, int count, double value) {
    if (points == nullptr || count < 3) return;
    Budget budget;
    DiagonalFamily(sink, points, count, value, false, budget);
}

void HatchCrossFamilies(HatchSegmentSink& sink, const Point2d* points, int count, double value) {
    if (points == nullptr || count < 3) return;
    Budget budget;
    DiagonalFamily(sink, points, count, value, false, budget);
    DiagonalFamily(sink, points, count, value, true, budget);
}

void HatchDashedGridFamilies(HatchSegmentSink& sink, const Point2d* points, int count, double value) {
    if (points == nullptr || count < 3) return;
    const Bound2d box(points, count);
    const double S = 4 * PatternSize(value);
    Budget budget;
    std::vector<double> t;
    for (double y = std::ceil(box.min.y / S) * S; y < box.max.y && Moves(y, S); y += S) {
        const Point2d origin(box.min.x, y);
        if (!Cut(points, count, Line2d(origin, Point2d::XAxis), t, budget)) return;
        DashedRuns(sink, t, origin, S, 0, budget);
    }
    for (double x = std::ceil(box.min.x / S) * S; x < box.max.x && Moves(x, S); x += S) {
        const Point2d origin(x, box.min.y);
        if (!Cut(points, count, Line2d(origin, Point2d::YAxis), t, budget)) return;
        DashedRuns(sink, t, origin, S, 1, budget);
    }
}

void HatchTriangleFamilies(HatchSegmentSink& sink, const Point2d* points, int count, double value,
                           int level) {
    if (points == nullptr || count < 3) return;
    const Bound2d box(points, count);
    const double S = 4 * PatternSize(value);
    const double r = S * kHalfRoot3;
    const double y0 = std::ceil(box.min.y / r) * r;
    const double w = box.Width();
    Budget budget;
    std::vector<double> t;
    // Two interleaved sets of dashed rows, the odd ones shifted by half a period.
    for (int pass = 0; pass < 2; ++pass) {
        for (double y = y0 + r * pass; y < box.max.y && Moves(y, 2 * r); y += 2 * r) {
            const Point2d origin(box.min.x, y);
            if (!Cut(points, count, Line2d(origin, Point2d::XAxis), t, budget)) return;
            DashedRunsX(sink, t, origin, S, pass == 0 ? 0.0 : 1.5 * S, budget);
        }
    }
    if (level < 1) return;
    const double x0 = std::ceil(box.min.x / (3 * S)) * 3 * S - 2 * S;
    auto along = [&](double y, const Point2d& direction) {
        const Line2d line(Point2d(x0, y), direction);
        if (!Cut(points, count, line, t, budget)) return false;
        DashedRunsAlong(sink, t, line, S, budget);
        return true;
    };
    const Point2d rising(0.5, kHalfRoot3);
    for (double y = y0; y < box.max.y && Moves(y, 2 * r); y += 2 * r)
        if (!along(y, rising)) return;
    // Below y0, down to where the rising lines no longer reach the box.
    for (double y = y0 - 2 * r; y > box.min.y - kRoot3 * w && Moves(y, 2 * r); y -= 2 * r)
        if (!along(y, rising)) return;
    if (level < 2) return;
    const Point2d falling(0.5, -kHalfRoot3);
    for (double y = y0; y < box.max.y + kRoot3 * w + 2 * r && Moves(y, 2 * r); y += 2 * r)
        if (!along(y, falling)) return;
}

// The segments of a fill going to a drawing sink's DrawLine2d.
class WorldDrawSegments : public HatchSegmentSink {
public:
    explicit WorldDrawSegments(WorldDraw& draw) : draw_(draw) {}
    void Segment(const Point2d& a, const Point2d& b) override { draw_.DrawLine2d(a, b); }

private:
    WorldDraw& draw_;
};

} // namespace

bool HatchSegments(const Point2d* points, int count, int fillType, double value, HatchSegmentSink& sink) {
    switch (fillType) {
    case 1:
        HatchDiagonalFamily(sink, points, count, value);
        return true;
    case 2:
        HatchCrossFamilies(sink, points, count, value);
        return true;
    case 3:
        HatchDashedGridFamilies(sink, points, count, value);
        return true;
    case 4:
    case 5:
    case 6:
        HatchTriangleFamilies(sink, points, count, value, fillType - 4);
        return true;
    default:
        return false;
    }
}

bool WorldDraw::HatchFill(const Point2d* points, int count, int fillType, double value) {
    WorldDrawSegments sink(*this);
    return HatchSegments(points, count, fillType, value, sink);
}

void WorldDraw::DrawLineRuns(const Line2d& line, std::vector<double>& t) {
    WorldDrawSegments sink(*this);
    LineRuns(sink, line, t);
}

void WorldDraw::DrawDashedRuns(std::vector<double>& t, const Point2d& origin, double period, int axis) {
    WorldDrawSegments sink(*this);
    Budget budget;
    DashedRuns(sink, t, origin, period, axis, budget);
}

void WorldDraw::DrawDashedRunsX(std::vector<double>& t, const Point2d& origin, double dash, double offset) {
    WorldDrawSegments sink(*this);
    Budget budget;
    DashedRunsX(sink, t, origin, dash, offset, budget);
}

void WorldDraw::DrawDashedRunsAlong(std::vector<double>& t, const Line2d& line, double dash) {
    WorldDrawSegments sink(*this);
    Budget budget;
    DashedRunsAlong(sink, t, line, dash, budget);
}

void WorldDraw::HatchDiagonal(const Point2d* points, int count, double value) {
    WorldDrawSegments sink(*this);
    HatchDiagonalFamily(sink, points, count, value);
}

void WorldDraw::HatchCross(const Point2d* points, int count, double value) {
    WorldDrawSegments sink(*this);
    HatchCrossFamilies(sink, points, count, value);
}

void WorldDraw::HatchDashedGrid(const Point2d* points, int count, double value) {
    WorldDrawSegments sink(*this);
    HatchDashedGridFamilies(sink, points, count, value);
}

void WorldDraw::HatchTriangles(const Point2d* points, int count, double value, int level) {
    WorldDrawSegments sink(*this);
    HatchTriangleFamilies(sink, points, count, value, level);
}

} // namespace sys
