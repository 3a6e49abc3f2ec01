// Trimming and cutting the ends of computed bars.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/bulge_arc.h"

namespace korvath {

namespace {

// The bulge list may be shorter than the vertex list; a missing entry reads as straight, and the
// two helpers below leave the list alone for such an index.
double BulgeAt(const std::vector<double>& bulges, std::size_t i)
{
    return i < bulges.size() ? bulges[i] : 0.0;
}

void EraseBulge(std::vector<double>& bulges, std::size_t i)
{
    if (i < bulges.size()) {
        bulges.erase(bulges.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SetBulge(std::vector<double>& bulges, std::size_t i, double value)
{
    if (i < bulges.size()) {
        bulges[i] = value;
    }
}

sys::Point3d Towards(const sys::Point3d& a, const sys::Point3d& b, double distance)
{
    // The length is taken in space, so z moves in proportion. Coinciding points give no direction
    // and return a unchanged, which avoids a division by zero.
    const double len = b.Subtract(a).Length();
    if (len <= 0.0) {
        return a;
    }
    const double t = distance / len;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// One length covers another when it is greater or within 1 mm of it.
bool Covers(double remaining, double length)
{
    // The 1 mm margin keeps a trim from leaving a sliver: with 299.5 remaining, a segment of 300
    // is dropped whole. The caller's remainder then becomes -0.5, which ends its loop.
    return remaining > length || std::fabs(remaining - length) < 1.0;
}

} // namespace

// The far end is handled by reversing the vertices, working at index 0 and reversing them back, so
// no early return may be put between the two reversals. Bulges are not touched here.
void BeamBar::TrimStartToReach(double reach, bool repeat, bool atStart)
{
    if (!atStart) {
        std::reverse(vertices.begin(), vertices.end());
    }
    while (vertices.size() >= 2) {
        const sys::Point3d& a = vertices[0];
        const sys::Point3d& b = vertices[1];
        const double plan = std::hypot(b.x - a.x, b.y - a.y);
        if (plan > reach) {
            // The reach is a plan distance while the point moves along the slope, hence the
            // scaling. For a segment of plan 400 and rise 300, a reach of 200 moves the point 250
            // along its length of 500.
            vertices[0] = Towards(a, b, b.Subtract(a).Length() * reach / plan);
            break;
        }
        // A segment no longer than the reach goes entirely. With repeat the next one is tested
        // against the full reach again, not against what is left of it. The bar may end up with a
        // single vertex.
        vertices.erase(vertices.begin());
        if (!repeat) {
            break;
        }
    }
    if (!atStart) {
        std::reverse(vertices.begin(), vertices.end());
    }
}

void BeamBar::ShortenEnds(double length, bool atStart)
{
    double remaining = length;
    // Whole segments are used up from the moving end until the rest fits inside one. Shortening by
    // 700 with segments of 500 and 2000 drops the first and moves the end 200 into the second.
    // Less than 1 mm is ignored.
    while (remaining >= 1.0 && vertices.size() >= 2) {
        const std::size_t n = vertices.size();
        // The end segment runs from `from` (the moving end) to `to`.
        const std::size_t from = atStart ? 0 : n - 1;
        const std::size_t to = atStart ? 1 : n - 2;
        const std::size_t segment = atStart ? 0 : n - 2;
        const double bulge = BulgeAt(bulges, segment);
        BulgeArc arc;
        // These references die with the erase below; each continue takes fresh ones at the top of
        // the loop.
        const sys::Point3d& s = vertices[segment];
        const sys::Point3d& e = vertices[segment + 1];
        if (bulge != 0.0 && BulgeArc::From({s.x, s.y}, {e.x, e.y}, bulge, &arc)) {
            const double arcLength = arc.Length();
            if (Covers(remaining, arcLength)) {
                remaining -= arcLength;
                vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(from));
                EraseBulge(bulges, from);
                // At the far end the erased entry is that of the last vertex, while the arc's own
                // entry sits one before it. That vertex is now the last and starts no segment, so
                // its bulge is cleared.
                if (!atStart) {
                    SetBulge(bulges, vertices.size() - 1, 0.0);
                }
                continue;
            }
            // The share of the length taken away is the same share of the sweep. The remaining
            // sweep gives the new bulge, so centre and radius stay the same; z is not changed.
            const double part = remaining / arcLength * arc.sweep;
            const double angle = atStart ? arc.startAngle + part : arc.startAngle + arc.sweep - part;
            const sys::Point2d p = arc.PointAt(angle);
            vertices[from].x = p.x;
            vertices[from].y = p.y;
            SetBulge(bulges, segment, BulgeArc::BulgeOf(arc.sweep - part));
            return;
        }
        const double straight = vertices[to].Subtract(vertices[from]).Length();
        if (Covers(remaining, straight)) {
            remaining -= straight;
            vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(from));
            EraseBulge(bulges, from);
            continue;
        }
        vertices[from] = Towards(vertices[from], vertices[to], remaining);
        return;
    }
}

// Works like ShortenEnds from the moving end inwards, but the place to stop is given by a point
// instead of a length.
void BeamBar::CutAtPoint(sys::Point3d point, bool atStart)
{
    constexpr double kTolerance = 2.0;
    while (vertices.size() >= 2) {
        const std::size_t n = vertices.size();
        const std::size_t from = atStart ? 0 : n - 1;
        const std::size_t to = atStart ? 1 : n - 2;
        const std::size_t segment = atStart ? 0 : n - 2;
        const sys::Point3d& s = vertices[from];
        const sys::Point3d& e = vertices[to];
        const double b = std::hypot(e.x - s.x, e.y - s.y);
        // Two vertices above each other have no plan direction to project on, so the end one is
        // dropped and the next segment is tried.
        if (b <= 0.0) {
            vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(from));
            EraseBulge(bulges, from);
            continue;
        }
        const double ux = (e.x - s.x) / b;
        const double uy = (e.y - s.y) / b;
        // Plan distance of the projected point from the moving end. For a segment from (0, 0) to
        // (1000, 0) and a point at (300, 80) it is 300, and the end goes to (300, 0).
        const double c = (point.x - s.x) * ux + (point.y - s.y) * uy;
        if (std::fabs(c) < kTolerance) {
            return;
        }
        // The point falls on the inner vertex, so that vertex becomes the end rather than leaving
        // a segment under 2 mm.
        if (std::fabs(c - b) < kTolerance) {
            vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(from));
            EraseBulge(bulges, from);
            return;
        }
        // The point lies past this segment. It is dropped as long as others follow; when it is the
        // last one nothing of the bar is left, and callers must expect an empty vertex list.
        if (c > b) {
            if (n > 2) {
                vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(from));
                EraseBulge(bulges, from);
                continue;
            }
            vertices.clear();
            bulges.clear();
            return;
        }
        const sys::Point3d& a0 = vertices[segment];
        const sys::Point3d& a1 = vertices[segment + 1];
        BulgeArc arc;
        if (BulgeArc::From({a0.x, a0.y}, {a1.x, a1.y}, BulgeAt(bulges, segment), &arc)) {
            const double dx = point.x - arc.centre.x;
            const double dy = point.y - arc.centre.y;
            const double r = std::hypot(dx, dy);
            // At the centre of the arc the point has no direction towards the circle, so the bar
            // stays as it is.
            if (r <= 0.0) {
                return;
            }
            const sys::Point2d p{arc.centre.x + dx / r * arc.radius, arc.centre.y + dy / r * arc.radius};
            const double reached = arc.SweepTo(p);
            vertices[from].x = p.x;
            vertices[from].y = p.y;
            // The reached sweep counts from the arc's start, so a cut at the start keeps the rest
            // and a cut at the end keeps the reached part: of a sweep of 1.2 reached at 0.4,
            // either 0.8 or 0.4 stays.
            SetBulge(bulges, segment, BulgeArc::BulgeOf(atStart ? arc.sweep - reached : reached));
            return;
        }
        vertices[from].x = s.x + ux * c;
        vertices[from].y = s.y + uy * c;
        return;
    }
}

void ShiftRowEnds(BarRun& row, double length, bool atEnd)
{
    if (row.bars.empty() || row.bars.front()->vertices.size() < 2) {
        return;
    }
    // Direction and shift come from the first bar alone, so the row moves as one even if other
    // bars end in another direction. A negative length pulls the ends back.
    const std::vector<sys::Point3d>& first = row.bars.front()->vertices;
    const sys::Point3d& a = atEnd ? first[first.size() - 2] : first[1];
    const sys::Point3d& b = atEnd ? first.back() : first.front();
    const double len = b.Subtract(a).Length();
    if (len <= 0.0) {
        return;
    }
    // The shift is computed before the loop because a and b refer into the first bar, which the
    // loop itself moves.
    const sys::Point3d d{(b.x - a.x) / len * length, (b.y - a.y) / len * length, (b.z - a.z) / len * length};
    for (BeamBar* bar : row.bars) {
        if (bar->vertices.empty()) {
            continue;
        }
        sys::Point3d& p = atEnd ? bar->vertices.back() : bar->vertices.front();
        p = {p.x + d.x, p.y + d.y, p.z + d.z};
    }
}

} // namespace korvath
