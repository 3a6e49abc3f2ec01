/*
 * Finds the underline below a name, then follows the stroke joined to it to the far end. EndsInBox
 * first lists the stroke ends inside the box; a free end among them fixes the underline and the
 * starting point. A walk over all entities then finds the stroke at that point and, if it is a
 * line, one more line joined to it. The name point is written only after the last check has
 * passed.
 */
#include "plugins/pellimor/library/leader_end.h"

#include <cmath>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {

namespace {

// Squared drawing units: how near two stroke ends must lie to count as joined.
constexpr double kJoin = 10.0;

// The point that lies in the box, and the neighbouring point on the same stroke, which may lie
// outside.
struct StrokeEnd {
    sys::Point2d inside;
    sys::Point2d other;
};

double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool Near(const sys::Point2d& a, const sys::Point2d& b) { return Squared(a, b) < kJoin; }

// The leaders drawn as one polyline are short: a polyline of up to three vertices.
const sys::CadPolyline* ShortPolyline(const sys::CadEntity* e) {
    const auto* poly = dynamic_cast<const sys::CadPolyline*>(e);
    // Fewer than two vertices make no stroke.
    if (poly == nullptr || poly->VertexCount() < 2 || poly->VertexCount() >= 4) return nullptr;
    return poly;
}

std::vector<StrokeEnd> EndsInBox(const sys::Bound2d& box, const std::vector<const sys::CadEntity*>& entities,
                                 const sys::Matrix44& offset) {
    std::vector<StrokeEnd> ends;
    for (const sys::CadEntity* e : entities) {
        if (const auto* line = dynamic_cast<const sys::CadLine*>(e)) {
            const sys::Point2d a = line->StartPoint(&offset);
            const sys::Point2d b = line->EndPoint(&offset);
            // A line with both ends in the box gives two entries, one seen from each end.
            if (box.Contains(a)) ends.push_back({a, b});
            if (box.Contains(b)) ends.push_back({b, a});
        } else if (const sys::CadPolyline* poly = ShortPolyline(e)) {
            const int n = poly->VertexCount();
            for (int k = 0; k < n; ++k) {
                const sys::Point2d v = poly->GetVertex(k, &offset).point;
                if (!box.Contains(v)) continue;
                // The last vertex has no successor, so its neighbour is the one before it.
                const int next = k + 1 < n ? k + 1 : k - 1;
                const StrokeEnd end{v, poly->GetVertex(next, &offset).point};
                ends.push_back(end);
                // A middle vertex is entered twice on purpose of the search below: its twin lies
                // at distance zero, so it can never pass as a free end.
                if (k > 0 && k + 1 < n) ends.push_back(end);
            }
        }
    }
    return ends;
}

} // namespace

bool LeaderEndFromName(sys::Point2d& p, const sys::Bound2d& box, const std::vector<const sys::CadEntity*>& entities,
                       const sys::Matrix44& offset) {
    const std::vector<StrokeEnd> ends = EndsInBox(box, entities, offset);

    const StrokeEnd* underline = nullptr;
    for (std::size_t i = 0; i < ends.size() && underline == nullptr; ++i) {
        const StrokeEnd& r = ends[i];
        bool free = true;
        for (std::size_t j = 0; j < ends.size() && free; ++j) {
            // A free end has no other listed end within the join distance, a squared 10 or about
            // 3.16 units. The end where the leader meets the underline therefore drops out, and
            // the opposite end is chosen.
            if (j != i && !(Squared(r.inside, ends[j].inside) > kJoin)) free = false;
        }
        // The stroke must be nearly level, lie below the name and reach to both sides of it. For p
        // (50,100) and ends (80,90) and (20,90), the product is 30 * -30 = -900, so p.x lies
        // between them.
        if (free && std::abs(r.other.y - r.inside.y) < 5.0 && r.inside.y < p.y &&
            (p.x - r.other.x) * (p.x - r.inside.x) < 0.0) {
            underline = &r;
        }
    }
    if (underline == nullptr) return false;
    const sys::Point2d start = underline->inside;

    sys::Point2d q1;
    sys::Point2d q2;
    const sys::CadLine* starter = nullptr;
    bool done = false;
    for (std::size_t i = 0; i < entities.size() && !done; ++i) {
        const sys::CadEntity* e = entities[i];
        const auto* line = dynamic_cast<const sys::CadLine*>(e);
        if (starter == nullptr) {
            if (const sys::CadPolyline* poly = ShortPolyline(e)) {
                const sys::Point2d first = poly->GetVertex(0, &offset).point;
                const sys::Point2d last = poly->GetVertex(poly->VertexCount() - 1, &offset).point;
                // A short polyline that begins or ends at the starting point is taken as the whole
                // path, so the walk stops with its two ends.
                if (Near(first, start) || Near(last, start)) {
                    q1 = first;
                    q2 = last;
                    done = true;
                }
            } else if (line != nullptr && line != starter) {
                const sys::Point2d a = line->StartPoint(&offset);
                const sys::Point2d b = line->EndPoint(&offset);
                if (Near(a, start) || Near(b, start)) {
                    q1 = a;
                    q2 = b;
                    starter = line;
                    // The increment wraps the unsigned index to 0, so lines listed before the
                    // starter are also tried. With starter now set this branch is not entered
                    // again, and the restart happens once at most.
                    i = static_cast<std::size_t>(-1);  // the walk restarts at the first entity
                }
            }
        } else if (line != nullptr && line != starter) {
            const sys::Point2d a = line->StartPoint(&offset);
            const sys::Point2d b = line->EndPoint(&offset);
            // The joined end is replaced by the new line's far end, so q1 and q2 stay the two ends
            // of the path. With the underline above and a leader from (20,90) to (-100,-200), q2
            // moves to (-100,-200).
            if (Near(q1, a)) {
                q1 = b;
                done = true;
            } else if (Near(q1, b)) {
                q1 = a;
                done = true;
            } else if (Near(q2, a)) {
                q2 = b;
                done = true;
            } else if (Near(q2, b)) {
                q2 = a;
                done = true;
            }
        }
    }
    // A path whose two ends meet has no far end to offer.
    if (!(Squared(q1, q2) > kJoin)) return false;

    bool accepted = (Near(q1, start) && box.Contains(q2)) || (Near(q2, start) && box.Contains(q1));
    if (!accepted && ends.size() >= 3) {
        const sys::Point2d& r0 = ends[0].inside;
        const sys::Point2d& r1 = ends[1].inside;
        const sys::Point2d& r2 = ends[2].inside;
        // Otherwise the first three listed ends, in entity order, must form a right or obtuse
        // angle at the second. If the second and third coincide, the product is 0 and passes.
        accepted = (r0.x - r1.x) * (r2.x - r1.x) + (r0.y - r1.y) * (r2.y - r1.y) < 0.01;
    }
    if (!accepted) return false;
    // In the same example the squared distances from p are 1000 and 112500, so p moves to
    // (-100,-200).
    p = Squared(q1, p) > Squared(q2, p) ? q1 : q2;
    return true;
}

} // namespace pellimor
