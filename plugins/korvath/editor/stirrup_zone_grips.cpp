/*
 * Offers grips at the zone boundaries and rebuilds the zone lines when one is dropped. The drop
 * point is first projected onto the outline, then the line of the grip's zone is cut there, and
 * the cut parameter and what is left of the line decide whether zones shrink, grow or vanish.
 * Lines and zones are parallel lists, so both lose the same index together. Lengths, and for the
 * first grip the start offset, are measured from the finished lines at the end.
 */
#include "plugins/korvath/editor/stirrup_zone_grips.h"

#include <cmath>
#include <set>

#include "plugins/korvath/common/polyline_length.h"

namespace korvath {

std::vector<ZoneGrip> StirrupZoneGrips(const std::vector<Polyline2d>& zoneLines,
                                       const std::vector<ShapeStirrupZone>& zones, bool headsChain) {
    std::vector<ZoneGrip> grips;
    if (headsChain || zones.empty()) return grips;
    const std::size_t count = zones.size();
    const bool lastFixed = zones.back().zoneKind == 4;
    for (std::size_t a = 0; a < zoneLines.size() && a < count; ++a) {
        const Polyline2d& z = zoneLines[a];
        if (z.size() < 2) continue;
        if (a == 0 && zones[0].zoneKind == 4) continue;
        if (a == 0) grips.push_back({1, z.front()});
        // Skips the end of the last zone and the end of the zone before it, which is the last
        // zone's start. With four zones and a fixed last one, codes 1, 2 and 3 remain.
        if (lastFixed && a + 2 >= count) continue;
        grips.push_back({static_cast<int>(a) + 2, z.back()});
    }
    return grips;
}

Polyline2d CutAtPoint(Polyline2d& w, const sys::Point2d& t, bool keepProjection, double* lastParameter) {
    Polyline2d h;
    double c = 0;
    while (w.size() >= 2) {
        const sys::Point2d p = w[0];
        const sys::Point2d q = w[1];
        const sys::Point2d u = q.Subtract(p).Normalized();
        const double len = q.Subtract(p).Length();
        c = t.Subtract(p).Dot(u);
        // A point before the line, or less than 5 into its first segment, cuts nothing: w stays
        // whole and h runs backwards from t to the start, ready to be joined in front of w.
        if (h.empty() && c < 5) {
            h = {t, p};
            break;
        }
        h.push_back(p);
        if (c > 0 && c <= len) {
            w[0] = p.Add(u.Multiply(c));
            h.push_back(w[0]);
            break;
        }
        // Past the last segment nothing remains, and the empty w tells the caller that the whole
        // line was passed.
        if (c > len && w.size() == 2) {
            h.push_back(keepProjection ? p.Add(u.Multiply(c)) : q);
            w.clear();
            break;
        }
        w.erase(w.begin());
    }
    if (lastParameter) *lastParameter = c;
    return h;
}

sys::Point2d ProjectOntoOutline(const Polyline2d& q, const sys::Point2d& p) {
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const sys::Point2d d = q[i + 1].Subtract(q[i]);
        const double len = d.Length();
        if (len <= 0) continue;
        const sys::Point2d u = d.Normalized();
        const double c = p.Subtract(q[i]).Dot(u);
        // The first segment that takes the projection wins, not the nearest one. On an outline
        // from 0 to 1000 along x, the point (-30, 12) becomes (-30, 0). A point in the gap outside
        // a corner fits no segment and comes back unchanged.
        if ((c > 0 && c <= len) || (i == 0 && c <= 0) || (i + 2 == q.size() && c > len))
            return q[i].Add(u.Multiply(c));
    }
    return p;
}

namespace {

// a without its last point followed by b without its first.
Polyline2d Join(const Polyline2d& a, const Polyline2d& b) {
    // The shared boundary point drops out on both sides: {0, 100} and {100, 250} become {0, 250}.
    Polyline2d out(a.begin(), a.empty() ? a.end() : a.end() - 1);
    if (!b.empty()) out.insert(out.end(), b.begin() + 1, b.end());
    return out;
}

// The start offset of F along the outline: the path length when F lies on it, else minus
// its distance from the outline's start.
int StartOffsetAlong(const Polyline2d& q, const sys::Point2d& f) {
    double walked = 0;
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const sys::Point2d d = q[i + 1].Subtract(q[i]);
        const double len = d.Length();
        if (len > 0) {
            const sys::Point2d u = d.Normalized();
            const sys::Point2d r = f.Subtract(q[i]);
            const double c = r.Dot(u);
            if (std::fabs(u.Cross(r)) < 5 && c > 0 && c <= len) return static_cast<int>(std::lround(walked + c));
        }
        walked += len;
    }
    if (q.empty()) return 0;
    return -static_cast<int>(f.Subtract(q.front()).Length());
}

} // namespace

bool MoveZoneGrip(std::vector<Polyline2d>& lines, std::vector<ShapeStirrupZone>& zones, const Polyline2d& outline,
                  int code, const sys::Point2d& delta, int& startOffset) {
    const int count = static_cast<int>(zones.size());
    if (code <= 0 || code > count + 1 || lines.size() != zones.size()) return false;

    // The zone whose boundary moves, and the grip point.
    const std::size_t zi = code == 1 ? 0 : static_cast<std::size_t>(code - 2);
    Polyline2d w = lines[zi];
    if (w.empty()) return false;
    const sys::Point2d g = code == 1 ? w.front() : w.back();
    const sys::Point2d t = ProjectOntoOutline(outline, g.Add(delta));

    double param = 0;
    Polyline2d h = CutAtPoint(w, t, true, &param);

    std::set<std::size_t> changed;
    // Later indices move down by one, so the branches below note a changed zone by its index after
    // the removal.
    auto remove = [&](std::size_t i) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(i));
    };

    if (param < 5) {
        if (code == 1) {
            lines[0] = Join(h, w);
            // This test comes before the one for the last grip because with a single zone both
            // codes are 2; the zone then goes and no neighbour takes its stretch. With zones 0-100
            // and 100-250, dropping this grip at 3 leaves one zone of 250.
            changed.insert(0);
        } else if (code == 2) {
            // The new first zone starts where the removed one started.
            Polyline2d first = w;
            remove(0);
            if (!lines.empty()) {
                lines[0] = Join(first, lines[0]);
                changed.insert(0);
            }
        } else if (code == count + 1) {
            remove(lines.size() - 1);
        } else {
            const std::size_t j = zi;
            const Polyline2d gone = lines[j];
            remove(j);
            lines[j] = Join(gone, lines[j]);
            changed.insert(j);
        }
    } else if (code == 1) {
        // The start was dragged past the zone's end, so the next zone becomes the first and the
        // start offset is taken from its line.
        if (w.empty()) {
            remove(0);
        } else {
            lines[0] = w;
            changed.insert(0);
        }
    } else if (code == count + 1) {
        lines.back() = h;
        changed.insert(lines.size() - 1);
    } else {
        const std::size_t j = zi;
        // The boundary moved back inside its zone: the cut-off rest goes to the front of the next
        // zone, so the two together still cover the same stretch.
        if (w.size() >= 2) {
            lines[j + 1] = Join(w, lines[j + 1]);
            lines[j] = h;
            changed.insert(j);
            changed.insert(j + 1);
        } else {
            // The boundary moved past its zone's end and takes from the next zone. With 0-100 and
            // 100-250, a drop at 150 gives 0-150 and 150-250. A drop at 102 leaves the boundary at
            // 100, since h2 is then {t, start} and only the start is appended. Beyond 250 the cut
            // stops at the neighbour's end and the neighbour is removed.
            Polyline2d next = lines[j + 1];
            Polyline2d h2 = CutAtPoint(next, t, false);
            const Polyline2d old = lines[j];
            Polyline2d grown(old.begin(), old.end() - 1);
            if (!h2.empty()) grown.insert(grown.end(), h2.begin() + 1, h2.end());
            lines[j] = grown;
            changed.insert(j);
            if (next.empty()) {
                remove(j + 1);
            } else {
                lines[j + 1] = next;
                changed.insert(j + 1);
            }
        }
    }

    // Zones not touched by the drop keep their stored length instead of being rounded again from
    // their line.
    for (std::size_t i : changed)
        if (i < zones.size()) zones[i].length = static_cast<std::int32_t>(std::lround(PolylineLength(lines[i])));
    if (code == 1 && !lines.empty() && !lines[0].empty()) startOffset = StartOffsetAlong(outline, lines[0].front());
    return true;
}

} // namespace korvath
