/*
 * Geometry, splitting and storage of a row of equal bars. The path holds the steps of one bar from
 * start, and the row repeats that bar along direction over span, which takes direction to be a
 * unit vector. Count, spacing and span have to agree, so both splits rewrite them together for the
 * two resulting rows. Lengths are cut to whole units as they are added up, and Write and Read
 * share one fixed field order.
 */
#include "plugins/korvath/stripfooting/shape_basic_bar_row.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/find_first_crossing.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

// Negative counts and spans become 0, since both are stored unsigned and would otherwise wrap to
// huge values. The two legs are not arguments and keep their defaults.
ShapeBasicBarRow::ShapeBasicBarRow(const sys::Point3d& startPoint, const sys::Point3d& directionVector,
                                   std::vector<sys::Point3d> shape, int barCount, RebarSpecN barSpec,
                                   int rowKind, int rowSpan)
    : spec(barSpec), kind(static_cast<std::uint8_t>(rowKind)),
      span(static_cast<std::uint32_t>(rowSpan < 0 ? 0 : rowSpan)),
      count(static_cast<std::uint16_t>(barCount < 0 ? 0 : barCount)), path(std::move(shape)),
      direction(directionVector), start(startPoint) {}

int ShapeBasicBarRow::LegLength(bool startSide) const {
    const sys::Point3d& leg = startSide ? startLeg : endLeg;
    // A zero vector means there is no leg. Returning here keeps the bend allowance from being
    // added to a leg that does not exist.
    if (leg.x == 0.0 && leg.y == 0.0 && leg.z == 0.0) return 0;
    if (leg.x == DBL_MAX && leg.y == 0.0) return 0;
    const double length = leg.Length();
    // Checked before the cast below, because converting a value that does not fit an int is
    // undefined.
    if (!std::isfinite(length) || length > 1e9) return 0;
    const float diameter = static_cast<float>(spec.spec.DiameterMm());
    return static_cast<int>(std::trunc(length)) + static_cast<int>(ProjectBendAllowance(90) * diameter);
}

// The running sum is truncated after each step, not once at the end: two steps of 100.6 give 100
// and then 200, where a single truncation would give 201.
int ShapeBasicBarRow::BarLength() const {
    double length = 0.0;
    for (const sys::Point3d& v : path)
        length = std::trunc(length + v.Length());
    return static_cast<int>(length);
}

double ShapeBasicBarRow::BarOffset(int i) const {
    // The last bar sits at the end of the span even if that breaks the spacing. Five bars at 200
    // over a span of 750 lie at 0, 200, 400, 600 and 750.
    if (count >= 2 && i == count - 1) return span;
    return static_cast<double>(i) * Spacing();
}

// The line runs through the midpoint between the ends of the first bar, which for a bent bar need
// not lie on the bar itself. SplitAtLine and Centre both measure on it.
void ShapeBasicBarRow::DistributionLine(sys::Point2d* a, sys::Point2d* b) const {
    sys::Point3d sum;
    for (const sys::Point3d& v : path)
        sum = sum + v;
    const sys::Point3d first = start + sum * 0.5;
    *a = PlanPoint(first);
    *b = PlanPoint(first + direction * static_cast<double>(span));
}

sys::Point2d ShapeBasicBarRow::Centre() const {
    sys::Point2d a;
    sys::Point2d b;
    DistributionLine(&a, &b);
    return sys::Point2d::MidPoint(a, b);
}

void ShapeBasicBarRow::MiddleBar(sys::Point2d* a, sys::Point2d* b) const {
    const sys::Point3d mid = start + direction * (span * 0.5);
    *a = PlanPoint(mid);
    if (path.size() == 1) {
        *b = PlanPoint(mid + path.front());
        return;
    }
    sys::Point3d sum;
    for (std::size_t i = 1; i < path.size(); ++i)
        sum = sum + path[i];
    *b = PlanPoint(start + sum + direction * (span * 0.5));
}

// Cuts the row where its distribution line first meets the segments: this row keeps the bars
// before the crossing and out takes the others. On false this row is unchanged, though out may
// already hold a copy of it.
bool ShapeBasicBarRow::SplitAtLine(const std::vector<sys::DirectedSegment2d>* segments, ShapeBasicBarRow* out) {
    if (segments == nullptr || segments->empty() || out == nullptr) return false;
    sys::Point2d a;
    sys::Point2d b;
    DistributionLine(&a, &b);
    sys::BulgeVertex2d crossing{a, 0.0};
    int index = 0;
    if (FindFirstCrossing(&crossing, b, *segments, &index) == 0) return false;
    *out = *this;
    // An edge pair has no bars between its two ends, so it becomes two plain rows of one bar each,
    // the second at the far end of the span.
    if (kind == kRowEdgePair) {
        out->start = start + direction * static_cast<double>(span);
        out->count = 1;
        out->span = 0;
        out->kind = kRowPlain;
        count = 1;
        span = 0;
        kind = kRowPlain;
        return true;
    }
    const int s = Spacing();
    // A zero spacing would be a division by zero in the next step.
    if (s <= 0) return false;
    // Counts the bars up to the crossing, the one at 0 included. With 10 bars at 200 over 1800 and
    // a crossing at 500, n is 3: this row keeps 0, 200 and 400 with a span of 400, and out starts
    // at 600 with 7 bars and a span of 1200.
    const int n = static_cast<int>((crossing.point - a).Length() / s + 1.0);
    if (n <= 1 || n >= count) return false;
    const double m = static_cast<double>(n) * s;
    out->count = static_cast<std::uint16_t>(count - n);
    count = static_cast<std::uint16_t>(n);
    out->start = start + direction * m;
    out->span = static_cast<std::uint32_t>(std::max(0.0, static_cast<double>(span) - m));
    span = static_cast<std::uint32_t>(m - s);
    return true;
}

// Deals the bars out in turn, the first staying here and the second opening the other row. Five
// bars at 200 over 800 become three here over 800 and two in out, starting at 200 with a span of
// 400, both rows at a spacing of 400.
bool ShapeBasicBarRow::SplitAlternate(ShapeBasicBarRow* out) {
    if (count < 2) return false;
    const int odd = count % 2;
    const int half = (count - odd) / 2;
    const int s = Spacing();
    *out = *this;
    out->count = static_cast<std::uint16_t>(half);
    out->start = start + direction * static_cast<double>(s);
    // Each row's span reaches its own last bar: the row with the last bar of the whole row
    // keeps what remains of the span after its first bar; the other ends one spacing
    // short of its neighbour's last regular bar. Computed signed, so a short span gives 0
    // rather than a wrapped length.
    const long long total = span;
    long long keep;
    long long moved;
    if (odd == 1) {
        keep = total;                                    // bars 0, 2, ..., count - 1 (the last)
        moved = static_cast<long long>(half - 1) * 2 * s; // bars 1, 3, ..., count - 2
    } else {
        keep = static_cast<long long>(half - 1) * 2 * s; // bars 0, 2, ..., count - 2
        moved = total - s;                               // bars 1, ..., count - 1 (the last)
    }
    count = static_cast<std::uint16_t>(odd + half);
    span = static_cast<std::uint32_t>(keep < 0 ? 0 : keep);
    out->span = static_cast<std::uint32_t>(moved < 0 ? 0 : moved);
    // Doubled as an int, since twice a 16-bit spacing can pass 65535; such a value is held at that
    // limit instead of wrapping.
    const int doubled = 2 * s;
    SetSpacing(static_cast<std::uint16_t>(doubled > 0xFFFF ? 0xFFFF : doubled));
    out->SetSpacing(spec.number);
    return true;
}

// Lists the straight stretches as pairs of rounded length and bend angle, 90 where a bend follows
// and 0 for the last. Steps of 300 up, 1000 across and 300 down give three runs, the first two
// with 90.
void ShapeBasicBarRow::StraightRuns(std::vector<std::pair<int, int>>* runs) const {
    runs->clear();
    if (path.empty()) return;
    // cos 80°: a sharper bend starts a new run.
    constexpr double kBend = 0.17365;
    double length = std::trunc(path.front().Length());
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i - 1].Normalized().Dot(path[i].Normalized()) < kBend) {
            int l = static_cast<int>(length);
            RoundBarLength(&l);
            runs->emplace_back(l, 90);
            length = std::trunc(path[i].Length());
        } else {
            // A gentle bend does not end the run; its step is added to the current length.
            length = std::trunc(length + path[i].Length());
        }
    }
    int l = static_cast<int>(length);
    RoundBarLength(&l);
    runs->emplace_back(l, 0);
}

// The path stores steps, not positions, so there is one more vertex than there are steps.
std::vector<sys::Point3d> ShapeBasicBarRow::Vertices() const {
    std::vector<sys::Point3d> v{start};
    for (const sys::Point3d& d : path)
        v.push_back(v.back() + d);
    return v;
}

// Unfolds the bar into a side view: the first coordinate is the distance from the first vertex
// along the plan line to the last one, and the second is the height z as it stands.
void ShapeBasicBarRow::ProfilePoints(std::vector<sys::Point2d>* points) const {
    points->clear();
    const std::vector<sys::Point3d> v = Vertices();
    const sys::Point2d a = PlanPoint(v.front());
    const sys::Point2d u = (PlanPoint(v.back()) - a).Normalized();
    for (const sys::Point3d& p : v)
        points->emplace_back(u.Dot(PlanPoint(p) - a), p.z);
}

// Read takes the fields back in exactly this order, and nothing in the record marks where a field
// begins, so a change here needs the same change there.
void ShapeBasicBarRow::Write(sys::WriteStream& s) const {
    spec.Write(s);
    s.WriteUInt16(count);
    s.WriteVarUInt(span);
    s.WriteByte(kind);
    s.WritePoint3d(start);
    s.WriteVarUInt(static_cast<std::uint32_t>(path.size()));
    for (const sys::Point3d& v : path)
        s.WritePoint3d(v);
    s.WritePoint3d(direction);
    s.WritePoint3d(startLeg);
    s.WritePoint3d(endLeg);
}

void ShapeBasicBarRow::Read(sys::ReadStream& s) {
    spec.Read(s);
    count = s.ReadUInt16();
    span = s.ReadVarUInt();
    kind = s.ReadByte();
    start = s.ReadPoint3d();
    // The count is a claim: the path grows one vector at a time while the data is there.
    const std::uint32_t n = s.ReadVarUInt();
    // The row may already hold a path, which must not be left in front of the steps read.
    path.clear();
    for (std::uint32_t i = 0; i < n; ++i)
        path.push_back(s.ReadPoint3d());
    direction = s.ReadPoint3d();
    startLeg = s.ReadPoint3d();
    endLeg = s.ReadPoint3d();
}

} // namespace korvath
