/*
 * Turns one wall segment into plan positions and records for its vertical bars. VerticalBarRows
 * draws a line per bar layer and leaves its ends as pairs of points. LayOutBarsAlongRow then walks
 * those pairs, chooses a start and end distance for each piece, fills the corner zones and steps
 * the main run between them. MakeRowBarRecords calls it with the layer's own spacing and wraps
 * each position in a record. The row lines must therefore exist before bars are laid, and input
 * out of range ends in no bars rather than an error.
 */
#include "plugins/durvane/vertbars/bar_positions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/truncated_int32.h"

namespace durvane {

namespace {

// Flatter bulges count as straight: such a piece is laid along its chord and never reaches
// Arc2d::FromBulge.
bool IsArcBulge(double bulge) {
    return std::fabs(bulge) > 0.001;
}

// A vertex of the segment's first outline has a bulge.
bool SegmentIsArc(const CQiangGouJian& wall, int j) {
    if (j < 0 || static_cast<std::size_t>(j) >= wall.segments.size() || wall.segments[j].loops.empty())
        return false;
    for (const sys::PolyVertex& v : wall.segments[j].loops.front())
        if (IsArcBulge(v.bulge)) return true;
    return false;
}

// The test is strict, so three points in line answer false and are treated like a clockwise turn.
// Example: (0,0), (10,0), (10,10) give a cross product of 100 and true.
bool IsCounterClockwise(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return b.Subtract(a).Cross(c.Subtract(a)) > 0.0;
}

// B comes after A: by x, with a tolerance of 10 mm, then by y.
bool PointAfter(const sys::Point2d& b, const sys::Point2d& a) {
    return PointPrecedesByXThenY(a, b);
}

// The corner-zone count q and step for a zone of length z at spacing s.
void CornerZoneSteps(std::int32_t z, std::int32_t s, std::int32_t& q, std::int32_t& step) {
    q = z / s;
    // A remainder under four tenths of the spacing gets no gap of its own. Zone 500 at spacing
    // 200: q = 2, the remainder 100 is 5 tenths, so step = 500 / 3 = 166. Zone 450: the remainder
    // 50 is 2.5 tenths, q drops to 1 and step = 225.
    if (static_cast<double>(z - q * s) / s * 10.0 < 4.0) q = q - 1;
    // Zone 50 at spacing 200 brings q to -1, and the division below would be by zero; clamped to 0
    // it gives step 50.
    if (q < 0) q = 0;
    step = z / (q + 1);
}

// The longest piece of a row, corner zone, spacing and end distance bars are laid by (10 km):
// beyond any wall, and small enough that the sums and steps along a row stay inside int32
// and a bar per millimetre still fits in memory. A model or settings file that puts one past
// it (damaged or forged) lays no bars there.
constexpr std::int64_t kLongestBarRowPiece = 10'000'000;

bool WithinBarRowPiece(std::int64_t length) {
    return length >= -kLongestBarRowPiece && length <= kLongestBarRowPiece;
}

} // namespace

// Appends to the row lines without clearing them, so they must come in empty.
void VerticalBarRows(const CQiangGouJian& wall, int j, BarRowLines& rows, int maxRows) {
    const int n = wall.RowCount();
    if (n < 2 || j < 0 || static_cast<std::size_t>(j) + 1 >= wall.path.size() ||
        static_cast<std::size_t>(j) >= wall.segments.size())
        return;
    // Row k lies at -f + g * k from the path line, before the 10 mm shift. Thickness 300, both
    // covers 25, two rows: f = 125 and g = 250, so after the shift the rows lie at -115 and +115.
    const double f = wall.thickness * 0.5 - wall.InnerCover();
    const double g = static_cast<double>(wall.thickness - wall.OuterCover() - wall.InnerCover()) / (n - 1);
    const sys::Point2d vj = wall.path[static_cast<std::size_t>(j)].point;
    const sys::Point2d vk = wall.path[static_cast<std::size_t>(j) + 1].point;
    // g uses the full row count, so a smaller maxRows leaves rows out without moving the others.
    const int count = std::min({n, maxRows, static_cast<int>(rows.size())});
    const WallSegment& segment = wall.segments[static_cast<std::size_t>(j)];
    if (!SegmentIsArc(wall, j)) {
        const sys::Point2d d = vk.Subtract(vj).Normalized();
        const sys::Point2d e = d.Perpendicular();
        const sys::Point2d start = vj.Subtract(e.Multiply(f));
        for (int k = 0; k < count; ++k) {
            // The shift takes the outer rows 10 mm further inside their covers. With an odd count
            // the middle row goes with the second half: n = 3, k = 1 tests 2 <= 1.5.
            const sys::Point2d shift = k + 1 <= n * 0.5 ? e.Multiply(10.0) : e.Multiply(-10.0);
            const sys::Point2d base = start.Add(e.Multiply(g * k)).Add(shift);
            for (const WallLoopVertices& loop : segment.loops) {
                for (std::size_t i = 0; i < loop.size(); ++i) {
                    const sys::Point2d p = loop[i].point;
                    const sys::Point2d q = loop[(i + 1) % loop.size()].point;
                    sys::Point2d at;
                    std::uint8_t onEdge = 1;
                    // base and base + d only fix the row's direction; the flag asked for is the
                    // edge's, so a crossing on an edge's extension is dropped.
                    if (IntersectLines(p, q, base, base.Add(d), at, &onEdge, nullptr) && onEdge != 0)
                        rows[static_cast<std::size_t>(k)].emplace_back(at, 0.0f);
                }
            }
        }
        return;
    }
    if (segment.loops.empty() || segment.loops.front().size() < 4) return;
    const WallLoopVertices& P = segment.loops.front();
    // An arc segment is not intersected: its rows are spaced along the two end edges of the first
    // outline, P[0] to P[1] and P[3] to P[2].
    const sys::Point2d dA = P[1].point.Subtract(P[0].point).Normalized();
    const sys::Point2d dB = P[2].point.Subtract(P[3].point).Normalized();
    const sys::Point2d sA = vj.Add(dA.Multiply(f));
    const sys::Point2d sB = vk.Add(dB.Multiply(f));
    for (int k = 0; k < count; ++k) {
        const double sign = k + 1 <= n * 0.5 ? 1.0 : -1.0;
        const sys::Point2d a = sA.Subtract(dA.Multiply(g * k).Add(dA.Multiply(10.0 * sign)));
        const sys::Point2d b = sB.Subtract(dB.Multiply(g * k).Add(dB.Multiply(10.0 * sign)));
        rows[static_cast<std::size_t>(k)].emplace_back(a, P[1].bulge);
        rows[static_cast<std::size_t>(k)].emplace_back(b, 0.0f);
    }
}

// On a straight piece the corner-zone bars are appended before the main run, so the output is not
// in order along the wall.
std::int32_t LayOutBarsAlongRow(const BarRowLine& R, std::vector<sys::Point2d>& out, std::int32_t s,
                                const BarZoneCorners& C, const CQiangGouJian& wall, int, int j, int ks,
                                int ke, bool h) {
    // A spacing of 0 would divide by zero and never step along the row: no bars.
    if (s <= 0 || R.size() < 2) return s;
    const QiangSetting& settings = ModuleWallSettings();
    const std::int32_t F = settings.StartDistanceLength(s);
    const std::int32_t cover = settings.EndCover;
    const std::int32_t threshold = CountRoundingThreshold();
    if (!WithinBarRowPiece(s) || !WithinBarRowPiece(F) || !WithinBarRowPiece(cover)) return s;
    const sys::Point2d dir = R[1].point.Subtract(R[0].point).Normalized();
    const auto vertex = [&wall](int k) -> const WallPathVertex* {
        return k >= 0 && static_cast<std::size_t>(k) < wall.path.size()
                   ? &wall.path[static_cast<std::size_t>(k)]
                   : nullptr;
    };
    const auto straightAt = [&](int k) {
        const WallPathVertex* v = vertex(k);
        return v != nullptr && std::fabs(v->bulge) < 0.001;
    };
    for (std::size_t i = 0; 2 * i + 1 < R.size(); ++i) {
        const sys::PolyVertex& A = R[2 * i];
        const sys::PolyVertex& B = R[2 * i + 1];
        std::int32_t L = sys::TruncatedInt32(B.point.Subtract(A.point).Length() + 0.5);
        sys::Arc2d arc;
        const bool isArc = IsArcBulge(A.bulge) && sys::Arc2d::FromBulge(A.point, B.point, A.bulge, arc);
        if (isArc) L = sys::TruncatedInt32(arc.Length());
        if (!WithinBarRowPiece(L)) continue;
        std::int32_t a = F - 50, b = F - 50;
        // Z holds the corner-zone distances, measured from A; M holds the main run, measured on a
        // straight piece from the end that comes first in plan.
        std::vector<std::int32_t> Z, M;
        const WallPathVertex* prev = vertex(j - 1);
        const WallPathVertex* here = vertex(j);
        const WallPathVertex* next = vertex(j + 1);
        const WallPathVertex* after = vertex(j + 2);
        if (i == 0 && ks == kEndCorner && prev != nullptr && here != nullptr && next != nullptr &&
            (straightAt(j) || straightAt(j - 1))) {
            // The turn direction picks the reference corner. A row whose own first point is that
            // corner measures 0: it gets no zone, and its first main bar is dropped below.
            const sys::Point2d ref = IsCounterClockwise(prev->point, here->point, next->point) ? C[0] : C[1];
            a = sys::TruncatedInt32(std::fabs(R[0].point.Subtract(ref).Dot(dir)));
            if (!WithinBarRowPiece(a)) continue;
            if (a != 0) {
                if (!h) Z.push_back(0);
                std::int32_t q = 0, step = 0;
                CornerZoneSteps(a, s, q, step);
                // Zone 500 at spacing 200 gives bars at 0, 166 and 332, and the main run takes
                // over at 500. With the half offset they stand at 83, 249 and 415.
                std::int32_t first = step;
                if (h) {
                    ++q;
                    first = sys::TruncatedInt32(step * 0.5);
                }
                for (std::int32_t t = 0; t < q; ++t)
                    Z.push_back(first + t * step);
            }
        } else if (ks == kEndFree) {
            a = cover + 10;
        }
        const bool lastPiece = 2 * i + 1 == R.size() - 1;
        if (lastPiece && ke == kEndCorner && here != nullptr && next != nullptr && after != nullptr &&
            (straightAt(j + 1) || straightAt(j))) {
            const sys::Point2d ref = IsCounterClockwise(here->point, next->point, after->point) ? C[3] : C[2];
            b = sys::TruncatedInt32(std::fabs(R[2 * i + 1].point.Subtract(ref).Dot(dir)));
            if (!WithinBarRowPiece(b)) continue;
            if (b != 0) {
                std::int32_t q = 0, step = 0;
                CornerZoneSteps(b, s, q, step);
                // Counted from A: with L = 3000, b = 500 and step 166 the bars stand at 2666 and
                // 2832, since the main run ends at 2500.
                std::int32_t first = (L - b) + step;
                if (h) {
                    ++q;
                    first = (L - b) + sys::TruncatedInt32(step * 0.5);
                }
                for (std::int32_t t = 0; t < q; ++t)
                    Z.push_back(first + t * step);
            }
        } else if (ke == kEndFree || ke == kEndCorner) {
            b = cover + 10;
        }
        int mode = ks == kEndCorner && a == 0 ? 1 : 0;
        const bool forward = PointAfter(B.point, A.point);
        // Laying starts from the end that comes first by x, then y, so the leftover gap falls on
        // the same side whichever way the pair runs. The end distances and the bar to drop change
        // ends with it.
        if (!forward) {
            mode = mode == 1 ? 2 : 0;
            std::swap(a, b);
        }
        if (h) a += sys::TruncatedInt32(s * 0.5);
        if (static_cast<std::int64_t>(a) + b < L) {
            for (std::int64_t v = a; v < static_cast<std::int64_t>(L) - b; v += s)
                M.push_back(static_cast<std::int32_t>(v));
            if (!M.empty()) {
                // The gap left after the last bar, in tenths of the spacing. With L = 3000, a = b
                // = 50 and s = 200 the run stops at 2850; the gap of 100 gives r = 5, and a
                // closing bar at 2950 is added if the threshold is 5 or less.
                const std::int32_t r = sys::TruncatedInt32(static_cast<double>((L - b) - M.back()) / s * 10.0);
                if (r >= threshold) M.push_back(L - b);
            }
            if (mode == 1 && !M.empty()) M.erase(M.begin());
            if (mode == 2 && !M.empty()) M.pop_back();
        } else {
            // The end distances leave no room for a run, so the piece gets one bar in its middle:
            // L = 80 puts it at 40.
            M.push_back(sys::TruncatedInt32(L * 0.5));
        }
        if (!isArc) {
            for (std::int32_t z : Z)
                out.push_back(A.point.Add(dir.Multiply(z)));
            for (std::int32_t m : M)
                out.push_back(forward ? A.point.Add(dir.Multiply(m)) : B.point.Subtract(dir.Multiply(m)));
        } else if (L > 0) {
            // Distance along the arc becomes the same share of the sweep: m = 1000 of L = 3000 is
            // a third of it. L > 0 keeps the division valid.
            for (std::int32_t m : M)
                out.push_back(arc.PointAt(arc.StartAngle() + arc.Sweep() * m / L));
        }
    }
    return s;
}

std::int32_t MakeRowBarRecords(const CQiangGouJian& wall, const BarRowLine& row, int r, int j, int startKind,
                               int endKind, const BarZoneCorners& corners, VerticalBarRecords& out) {
    const sys::RebarAltSpacingSpec spec = wall.LayerSpecAt(r).vertical;
    const std::int32_t s = spec.Spacing();
    std::vector<sys::Point2d> positions;
    const std::int32_t result =
        LayOutBarsAlongRow(row, positions, s, corners, wall, r, j, startKind, endKind, false);
    const sys::GradeDiameter first = spec.Spec();
    const sys::GradeDiameter second = spec.SecondSpec();
    const auto add = [&](std::size_t i, sys::GradeDiameter bar) {
        auto record = std::make_unique<VerticalBarRecord>();
        record->row = r;
        record->index = static_cast<std::int32_t>(i);
        record->position = positions[i];
        record->spec.Set(bar, static_cast<unsigned>(s));
        out.push_back(std::move(record));
    };
    if (first.grade == second.grade && first.diameter == second.diameter) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            add(i, first);
    } else {
        // Even and odd count in the order of the position list, not along the wall. Five positions
        // give records with index 0, 2, 4, 1, 3, so index, not list order, leads back to the
        // position.
        for (std::size_t i = 0; i < positions.size(); i += 2)
            add(i, first);
        for (std::size_t i = 1; i < positions.size(); i += 2)
            add(i, second);
    }
    return result;
}

} // namespace durvane
