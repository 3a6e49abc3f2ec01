/*
 * Cuts a ramp's outline into pieces, closed rings of plan vertices with elevations, and does the
 * later geometry on them. TrackPointsOnCentreLine gives the cutting points; BuildRampPieces takes
 * each neighbouring pair, finds a section across the outline at both, works the four section
 * points into the outline and joins the stretches between them into a ring. FlattenPiece then lays
 * a piece in its own plane and UnfoldPieces joins the flat pieces into one outline, while the two
 * cutting functions find where a line or bar crosses a piece and at what level. No state is kept
 * between calls, and results given through an output list are appended to what it holds.
 */
#include "plugins/haldric/ramp/ramp_geometry.h"

#include <algorithm>
#include <cmath>

#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/miter_vector.h"

namespace haldric {

namespace {

// A track position below this is a centre-line vertex index, from here on a distance along the
// line: 3.0 means vertex 3, 1500.0 means 1500 mm from the start.
constexpr double kIndexLimit = 22.0;

// The default tolerance takes a sweep of up to about 0.23 degrees as straight; callers that pass
// 0.01 take up to about 2.3 degrees.
bool IsArc(float bulge, double tolerance = 0.001) { return std::fabs(bulge) > tolerance; }

// A zero vector stays zero instead of dividing by zero. The tests for two points on opposite sides
// rely on this: a point that coincides with an end gives a dot product of 0, fails them, and has
// to be caught by the separate distance tests.
sys::Point2d RampGeometryUnit(const sys::Point2d& v) {
    const double l = v.Length();
    return l > 0.0 ? sys::Point2d(v.x / l, v.y / l) : sys::Point2d(0.0, 0.0);
}

// Positive when b lies counter-clockwise from a; BuildRampPieces tells right from left by this
// sign.
double Cross2d(const sys::Point2d& a, const sys::Point2d& b) { return a.x * b.y - a.y * b.x; }

double Distance2(const sys::Point2d& a, const sys::Point2d& b) { return (a - b).LengthSquared(); }

} // namespace

// On an arc the normal points to the centre, so its side follows the bulge: left of travel for a
// positive bulge, right for a negative one. An arc that cannot be built falls back to the chord's
// normal.
sys::Point2d EdgeNormalAtStart(const sys::PolyVertex& vertex, const sys::Point2d& next) {
    sys::Arc2d arc;
    if (IsArc(vertex.bulge) && sys::Arc2d::FromBulge(vertex.point, next, vertex.bulge, arc))
        return RampGeometryUnit(arc.center - vertex.point);
    return RampGeometryUnit(next - vertex.point).Perpendicular();
}

// On an arc this is the centre direction turned by a quarter, so on a counter-clockwise edge it
// points against the travel. EndSection compares directions through fabs and needs only the line,
// not its sense.
sys::Point2d EdgeTangentAtStart(const sys::Point2d& next, const sys::PolyVertex& vertex) {
    sys::Arc2d arc;
    if (IsArc(vertex.bulge) && sys::Arc2d::FromBulge(vertex.point, next, vertex.bulge, arc))
        return RampGeometryUnit(arc.center - vertex.point).Perpendicular();
    return RampGeometryUnit(next - vertex.point);
}

namespace {

// One end of a section across the outline. outlineIndex names the outline vertex that the point
// replaces or follows in WalkWithSections, so it must stay an index into the same outline.
struct SectionPoint {
    RampVertex at;
    int outlineIndex = 0;
};

using Section = std::vector<SectionPoint>; // two points when found

double AngleAround(const sys::Point2d& centre, const sys::Point2d& p) {
    double a = std::atan2(p.y - centre.y, p.x - centre.x);
    // Angles run from about −0.01 to just under a full turn. The small margin keeps a point that
    // rounding puts just below zero, such as −0.005, next to zero instead of near 6.28, while −1.0
    // becomes 5.283.
    if (a < -0.01) a += 2.0 * 3.14159265358979323846;
    return a;
}

// A section point on an arc of the outline: the bulge of the part of that arc between it and
// the point of the piece's first section on the same circle, signed as the arc; that point
// of the first section takes it too when it started an arc. The bulge unchanged when neither
// first-section point lies on the circle.
float FitSectionArcBulge(Section* pieceStart, const sys::Point2d& crossing, float bulge, const sys::Arc2d& arc) {
    if (pieceStart == nullptr || pieceStart->size() < 2) return bulge;
    const double alpha = AngleAround(arc.center, crossing);
    for (SectionPoint& vertex : *pieceStart) {
        const sys::Point2d p = vertex.at.vertex.point;
        // The difference is between squared lengths, so the radial tolerance shrinks with the
        // radius: at 5000 mm a point may be about 0.01 mm off the circle.
        if (std::fabs(Distance2(p, arc.center) - arc.radius * arc.radius) >= 100.0) continue;
        const double beta = AngleAround(arc.center, p);
        // The bulge is the tangent of a quarter of the angle between the points: angles 1.0 and
        // 0.2 give tan(0.2), about 0.203. Either point may come first, hence fabs; the sign is
        // taken from the whole arc.
        const double fitted = std::fabs(std::tan((alpha - beta) / 4.0));
        const float signedFit = static_cast<float>(bulge < 0.0f ? -fitted : fitted);
        // The first-section point is changed in the caller's section. One that starts a straight
        // edge gets 0, so that edge does not bend.
        vertex.at.vertex.bulge = IsArc(vertex.at.vertex.bulge) ? signedFit : 0.0f;
        return signedFit;
    }
    return bulge;
}

// The crossings of the infinite line with every outline edge, each with the index of the
// edge's start, or of its end when it lies within about 31.6 mm of it. On an arc of a curved
// piece the crossing's bulge is fitted to the part of the arc the piece holds.
std::vector<SectionPoint> CrossOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p,
                                       const sys::Point2d& direction, std::int32_t z, Section* pieceStart,
                                       bool curvedPiece) {
    std::vector<SectionPoint> found;
    const int n = static_cast<int>(outline.size());
    const sys::Line2d line(p, direction);
    for (int i = 0; i < n; ++i) {
        const sys::PolyVertex& a = outline[static_cast<std::size_t>(i)];
        const int j = (i + 1) % n;
        const sys::PolyVertex& b = outline[static_cast<std::size_t>(j)];
        sys::Point2d hit;
        bool crossed = false;
        sys::Arc2d arc;
        const bool arcEdge = IsArc(a.bulge) && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc);
        if (arcEdge) {
            sys::Point2d two[2];
            // Only the first crossing with an arc edge is used, even when the line meets the arc
            // twice.
            crossed = arc.IntersectLine(line, two) > 0;
            hit = two[0];
        } else {
            crossed = line.IntersectSegment(sys::Segment2d(a.point, b.point), &hit) == 1;
        }
        if (!crossed) continue;
        SectionPoint s;
        s.at.vertex = sys::PolyVertex(hit, 0.0f);
        s.at.z = z;
        s.outlineIndex = i;
        // Close to the edge's end the crossing counts as that vertex, so it takes the index and
        // the bulge of the edge that starts there. Without this a tiny leftover edge would stay
        // between the crossing and the vertex.
        if (Distance2(hit, b.point) < 1000.0) {
            s.outlineIndex = j;
            s.at.vertex.bulge = b.bulge;
        } else if (arcEdge && (Distance2(hit, a.point) < 1000.0 || !curvedPiece)) {
            // Near the arc's start, or when the piece's centre line is straight, the crossing
            // keeps the bulge of the whole arc.
            s.at.vertex.bulge = a.bulge;
        } else if (arcEdge) {
            s.at.vertex.bulge = FitSectionArcBulge(pieceStart, hit, a.bulge, arc);
        }
        found.push_back(s);
    }
    return found;
}

// Finds the section at an inner track point by cutting the outline with a line through it. k needs
// a neighbour on both sides, which BuildRampPieces ensures by sending the first and last points to
// EndSection. The result is empty when no two crossings enclose the point.
Section InteriorSection(const std::vector<sys::PolyVertex>& outline, const std::vector<sys::PolyVertex>& onLine,
                        std::size_t k, std::int32_t z, Section* pieceStart, bool curvedPiece) {
    const sys::PolyVertex& p = onLine[k];
    sys::Point2d direction = EdgeNormalAtStart(p, onLine[k + 1].point);
    // Between two straight edges the section follows the mitre, so both neighbouring pieces share
    // one oblique cut; with an arc on either side it stays square to the edge that starts here.
    if (!IsArc(p.bulge) && !IsArc(onLine[k - 1].bulge))
        direction = RampGeometryUnit(sys::MiterVector(RampGeometryUnit(p.point - onLine[k - 1].point), RampGeometryUnit(p.point - onLine[k + 1].point)));
    std::vector<SectionPoint> crossings = CrossOutline(outline, p.point, direction, z, pieceStart, curvedPiece);
    // The line is infinite and may cross other parts of the outline too, so the crossings are
    // ordered by signed distance from p. With crossings at −1500, 1500 and 4000 the first two
    // enclose p and the third is left out.
    std::stable_sort(crossings.begin(), crossings.end(), [&](const SectionPoint& a, const SectionPoint& b) {
        return (a.at.vertex.point - p.point).Dot(direction) < (b.at.vertex.point - p.point).Dot(direction);
    });
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        const sys::Point2d a = crossings[i].at.vertex.point;
        const sys::Point2d b = crossings[i + 1].at.vertex.point;
        const bool apart = RampGeometryUnit(a - p.point).Dot(RampGeometryUnit(b - p.point)) < -0.99;
        const bool onA = Distance2(a, p.point) < 0.01;
        const bool onB = Distance2(b, p.point) < 0.01;
        // When p lies on the outline itself, exactly one of the pair must coincide with it. Two
        // crossings that both fall on p, as at a shared vertex, span no section and are passed
        // over.
        if (apart || onA != onB) return Section{crossings[i], crossings[i + 1]};
    }
    return {};
}

// The first and last sections are not cut but taken from the outline: the edge that has the track
// point between its ends, or one that ends at the point and runs across the centre line. Both
// vertices keep their own outline indices, and an empty result makes the caller skip the piece.
Section EndSection(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& onLine, std::size_t k, bool first,
                   std::int32_t z, Section* pieceStart) {
    const std::vector<sys::PolyVertex>& line = ramp.centreLine;
    const std::vector<sys::PolyVertex>& outline = ramp.outline;
    const double position = ramp.trackPoints[k].position;
    // The added 0.1 absorbs rounding in a stored index: 2.9999 gives vertex 3, not 2.
    const std::size_t index = static_cast<std::size_t>(std::floor(position + 0.1));
    if (line.size() < 2) return {};
    // A distance (22 and more) names no vertex: the point it gives on the line stands in.
    const sys::PolyVertex v = position < kIndexLimit && index < line.size() ? line[index] : onLine[k];
    sys::Point2d reference;
    if (first) {
        reference = EdgeTangentAtStart(line[1].point, line[0]);
    } else {
        const sys::PolyVertex& previous = line[line.size() - 2];
        sys::Arc2d arc;
        if (IsArc(previous.bulge) && sys::Arc2d::FromBulge(previous.point, v.point, previous.bulge, arc))
            reference = RampGeometryUnit(arc.center - v.point).Perpendicular();
        else
            reference = RampGeometryUnit(v.point - previous.point);
    }
    const int n = static_cast<int>(outline.size());
    for (int j = 0; j < n; ++j) {
        const sys::PolyVertex& a = outline[static_cast<std::size_t>(j)];
        const int next = (j + 1) % n;
        const sys::PolyVertex& b = outline[static_cast<std::size_t>(next)];
        const bool apart = RampGeometryUnit(a.point - v.point).Dot(RampGeometryUnit(b.point - v.point)) < -0.999;
        const sys::Point2d along = RampGeometryUnit(b.point - a.point);
        // At a corner of the outline two edges touch the point. The one nearly parallel to the
        // centre line is a side of the ramp, so only an edge at more than about 8 degrees to it
        // can be the section.
        const bool atEnd = (Distance2(v.point, a.point) < 0.01 || Distance2(v.point, b.point) < 0.01) &&
                           std::fabs(along.Dot(reference)) < 0.99;
        if (!apart && !atEnd) continue;
        SectionPoint s0, s1;
        s0.at.vertex = a;
        s0.at.z = z;
        s0.outlineIndex = j;
        s1.at.vertex = b;
        s1.at.z = z;
        s1.outlineIndex = next;
        if (pieceStart != nullptr) {
            // The piece's second section: the arcs on either side hold only the piece's part.
            sys::Arc2d arc;
            const sys::PolyVertex& after = outline[static_cast<std::size_t>((next + 1) % n)];
            if (IsArc(b.bulge) && sys::Arc2d::FromBulge(b.point, after.point, b.bulge, arc))
                s1.at.vertex.bulge = FitSectionArcBulge(pieceStart, b.point, b.bulge, arc);
            const sys::PolyVertex& before = outline[static_cast<std::size_t>((j + n - 1) % n)];
            // Called only for its effect on the first section: the arc into a may start at a point
            // of that section, whose bulge is then refitted. The returned value is not needed,
            // since a's own bulge belongs to the edge from a to b.
            if (IsArc(before.bulge) && sys::Arc2d::FromBulge(before.point, a.point, before.bulge, arc))
                FitSectionArcBulge(pieceStart, a.point, before.bulge, arc);
        }
        return Section{s0, s1};
    }
    return {};
}

// A vertex of the outline walk, marked with the section point it stands for, or −1 for a plain
// outline vertex.
struct Walked {
    RampVertex at;
    int section = -1; // 0, 1 the start section's points, 2, 3 the end section's
};

// The outline with the four section points in it: each replaces its outline vertex when it
// lies within 100 mm of it, else goes in after it, nearer points first.
std::vector<Walked> WalkWithSections(const std::vector<sys::PolyVertex>& outline, const SectionPoint (&points)[4]) {
    std::vector<Walked> walk;
    for (int k = 0; k < static_cast<int>(outline.size()); ++k) {
        Walked vertex;
        vertex.at.vertex = outline[static_cast<std::size_t>(k)];
        const std::size_t at = walk.size();
        walk.push_back(vertex);
        std::vector<Walked> after;
        for (int s = 0; s < 4; ++s) {
            if (points[s].outlineIndex != k) continue;
            const double d2 = Distance2(points[s].at.vertex.point, outline[static_cast<std::size_t>(k)].point);
            // Only one section point can take the vertex's place; a second one within 100 mm is
            // inserted after it, so neither is lost.
            if (d2 < 10000.0 && walk[at].section < 0) {
                walk[at].at = points[s].at;
                walk[at].section = s;
                continue;
            }
            Walked inserted{points[s].at, s};
            // Several points on one edge must follow in the order of travel, or the ring would
            // double back: points at 300 and 1200 mm from the vertex go in as 300, then 1200.
            const auto place = std::find_if(after.begin(), after.end(), [&](const Walked& w) {
                return Distance2(w.at.vertex.point, outline[static_cast<std::size_t>(k)].point) > d2;
            });
            after.insert(place, inserted);
        }
        walk.insert(walk.end(), after.begin(), after.end());
    }
    return walk;
}

int FindSection(const std::vector<Walked>& walk, int section) {
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (walk[i].section == section) return static_cast<int>(i);
    return -1;
}

// The walk's vertices from index `from` forward (cyclically) to `to`, both included, their
// inner elevations interpolated between the two ends along the chord and rounded.
std::vector<std::pair<int, RampVertex>> Chain(const std::vector<Walked>& walk, int from, int to) {
    std::vector<std::pair<int, RampVertex>> chain;
    const int n = static_cast<int>(walk.size());
    // The step count ends the loop after about one full round even if `to` is never met. Each
    // vertex is stored with its walk index, by which BuildRampPieces later tells true neighbours
    // from cuts.
    for (int i = from, steps = 0; steps <= n; i = (i + 1) % n, ++steps) {
        chain.emplace_back(i, walk[static_cast<std::size_t>(i)].at);
        if (i == to) break;
    }
    if (chain.size() < 2) return chain;
    const RampVertex first = chain.front().second;
    const RampVertex last = chain.back().second;
    const sys::Point2d span = last.vertex.point - first.vertex.point;
    const double length = span.Length();
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
        // The share is measured by projection on the chord, so a vertex off the chord gets the
        // level at its foot. From 3000 down to 2000 over 10000 mm, a vertex projecting at 2500
        // gets 2750.
        const double s = length > 0.0 ? (chain[i].second.vertex.point - first.vertex.point).Dot(RampGeometryUnit(span)) / length : 0.0;
        chain[i].second.z = static_cast<std::int32_t>(std::lround(first.z - (first.z - last.z) * s));
    }
    return chain;
}

} // namespace

// Gives a centre-line vertex or point for each track position that names one. Positions that are
// not finite, name no vertex or lie beyond the line add nothing.
void TrackPointsOnCentreLine(const CPaoDao_GouJian& ramp, std::vector<sys::PolyVertex>& out) {
    const std::vector<sys::PolyVertex>& line = ramp.centreLine;
    std::vector<double> along(line.size(), 0.0);
    // Running distance of each vertex from the start, measured straight from vertex to vertex,
    // also where the edge is an arc.
    for (std::size_t k = 1; k < line.size(); ++k) along[k] = along[k - 1] + (line[k].point - line[k - 1].point).Length();
    for (const RampTrackPoint& track : ramp.trackPoints) {
        const double position = track.position;
        if (!std::isfinite(position)) continue;
        if (position < kIndexLimit) {
            const double index = std::floor(position + 0.1);
            if (index >= 0.0 && index < static_cast<double>(line.size())) out.push_back(line[static_cast<std::size_t>(index)]);
            continue;
        }
        for (std::size_t j = 0; j + 1 < line.size(); ++j) {
            if (!(along[j] < position && position < along[j + 1])) continue;
            const double t = position - along[j];
            const sys::PolyVertex& a = line[j];
            const sys::PolyVertex& b = line[j + 1];
            sys::Arc2d arc;
            if (IsArc(a.bulge) && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc) && arc.radius > 0.0) {
                // The arc is stored counter-clockwise, so a positive edge starts at its start
                // angle and a negative one at its end angle. Moving that angle by t / radius, 0.2
                // radians for 1000 mm at radius 5000, leaves the rest of the arc, and the new
                // point's bulge describes only that rest.
                if (a.bulge > 0) {
                    arc.startAngle += t / arc.radius;
                    out.push_back(sys::PolyVertex(arc.StartPoint(), static_cast<float>(std::tan(arc.Sweep() / 4))));
                } else {
                    arc.endAngle -= t / arc.radius;
                    out.push_back(sys::PolyVertex(arc.EndPoint(), static_cast<float>(-std::tan(arc.Sweep() / 4))));
                }
            } else {
                out.push_back(sys::PolyVertex(a.point + RampGeometryUnit(b.point - a.point) * t, 0.0f));
            }
            break;
        }
    }
}

// Makes one piece for each pair of neighbouring track points. onLine[k] and trackPoints[k] must
// belong together, as the position comes from one and the elevation from the other. A pair without
// two full sections or without a right and left side is skipped, and the remaining pieces are
// still built.
void BuildRampPieces(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& onLine,
                     std::vector<RampPiece>& out) {
    const std::vector<sys::PolyVertex> outline = ramp.outline;
    if (outline.size() < 3) return;
    const std::int32_t h = FloorStoreyHeight(ramp.BlockId());
    const std::size_t count = std::min(onLine.size(), ramp.trackPoints.size());
    // pieceStart: the piece's first section when this is its second, whose arc points the
    // second section may fit.
    auto section = [&](std::size_t k, Section* pieceStart, bool curvedPiece) {
        // Track elevations are shifted up by the storey height: −1200 in a storey of 3000 gives z
        // = 1800.
        const std::int32_t z = ramp.trackPoints[k].elevation + h;
        if (k == 0 || k + 1 == count) return EndSection(ramp, onLine, k, k == 0, z, pieceStart);
        return InteriorSection(outline, onLine, k, z, pieceStart, curvedPiece);
    };
    for (std::size_t n = 0; n + 1 < count; ++n) {
        const bool curvedPiece = IsArc(onLine[n].bulge);
        Section start = section(n, nullptr, curvedPiece);
        // The start section has to come first, because fitting the end section may rewrite its
        // bulges; the four points are copied only after both are done. An inner section is worked
        // out again for the next piece, where it is the start and its arcs are not yet fitted.
        const Section end = section(n + 1, start.size() == 2 ? &start : nullptr, curvedPiece);
        if (start.size() != 2 || end.size() != 2) continue;
        const SectionPoint points[4] = {start[0], start[1], end[0], end[1]};
        const std::vector<Walked> walk = WalkWithSections(outline, points);
        const sys::Point2d a = onLine[n].point;
        const sys::Point2d centre = onLine[n + 1].point - a;
        // Right means clockwise of the chord between the two track points, also for a curved
        // piece.
        auto isRight = [&](int s) { return Cross2d(centre, points[s].at.vertex.point - a) < 0.0; };
        int startRight = isRight(0) ? 0 : isRight(1) ? 1 : -1;
        int endRight = isRight(2) ? 2 : isRight(3) ? 3 : -1;
        // Sections that pass through their track points at one end: those ends are the right
        // ones, turned round when the quadrilateral would not run counter-clockwise.
        for (int s = 0; s < 2; ++s) {
            // Within 10 mm of the track point the cross product is about zero and its sign says
            // nothing, so the side has to be found another way.
            if (Distance2(points[s].at.vertex.point, a) >= 100.0) continue;
            for (int e = 2; e < 4; ++e) {
                if (Distance2(points[e].at.vertex.point, onLine[n + 1].point) >= 100.0) continue;
                startRight = s;
                endRight = e;
                const sys::Point2d q[4] = {points[s].at.vertex.point, points[e].at.vertex.point,
                                           points[e == 2 ? 3 : 2].at.vertex.point, points[s == 0 ? 1 : 0].at.vertex.point};
                double area = 0.0;
                for (int i = 0; i < 4; ++i) area += Cross2d(q[i], q[(i + 1) % 4]);
                // The sum is twice the signed area of the ring tried. Zero or less means it runs
                // clockwise, so both sections swap their right and left ends together.
                if (area <= 0.0) {
                    startRight = s == 0 ? 1 : 0;
                    endRight = e == 2 ? 3 : 2;
                }
            }
        }
        if (startRight < 0 || endRight < 0) continue;
        const int startLeft = startRight == 0 ? 1 : 0;
        const int endLeft = endRight == 2 ? 3 : 2;
        const int sr = FindSection(walk, startRight), er = FindSection(walk, endRight);
        const int el = FindSection(walk, endLeft), sl = FindSection(walk, startLeft);
        if (sr < 0 || er < 0 || el < 0 || sl < 0) continue;
        // Both chains follow the outline's direction, up the right side and back down the left.
        // For a slab (0,0), (10000,0), (10000,4000), (0,4000) cut at x = 5000, the first piece is
        // (0,0), (5000,0), (5000,4000), (0,4000); the two vertices at x = 10000 lie between the
        // chains and drop out.
        std::vector<std::pair<int, RampVertex>> chain = Chain(walk, sr, er);
        const std::vector<std::pair<int, RampVertex>> left = Chain(walk, el, sl);
        chain.insert(chain.end(), left.begin(), left.end());
        const int w = static_cast<int>(walk.size());
        RampPiece piece;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            RampVertex v = chain[i].second;
            const int next = chain[(i + 1) % chain.size()].first;
            // When the next ring vertex is not the next one in the walk, the edge is a cut across
            // the ramp and must be straight; a bulge kept from the outline would bend it.
            if (next != (chain[i].first + 1) % w) v.vertex.bulge = 0.0f;
            piece.push_back(v);
        }
        out.push_back(std::move(piece));
    }
}

// Interpolates the level by angle, not by chord, so the slope is even along the arc: halfway round
// an edge from 0 to 1000 the result is 500. An arc that cannot be built or has no sweep gives the
// start vertex's level, and fractions are cut off toward zero.
std::int32_t ArcEdgeElevation(const RampVertex& from, const RampVertex& to, const sys::Point2d& p) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(from.vertex.point, to.vertex.point, from.vertex.bulge, arc)) return from.z;
    const double sweep = arc.Sweep();
    if (!(sweep > 1e-9)) return from.z;
    constexpr double kTurn = 2.0 * 3.14159265358979323846;
    double t = std::atan2(p.y - arc.center.y, p.x - arc.center.x) - arc.startAngle;
    t = std::fmod(t, kTurn);
    if (t < 0.0) t += kTurn;
    // A point just before the arc's start (off it by rounding) stands at its start.
    if (t > sweep && t > kTurn - 1e-6) t = 0.0;
    // A point past the arc's end takes the end's level instead of running on beyond it.
    const double f = std::min(1.0, t / sweep);
    // The arc runs counter-clockwise: a clockwise edge starts at its end vertex.
    const RampVertex& low = from.vertex.bulge > 0.0f ? from : to;
    const RampVertex& high = from.vertex.bulge > 0.0f ? to : from;
    const double z = low.z + (static_cast<double>(high.z) - low.z) * f;
    return static_cast<std::int32_t>(z);
}

// Takes the plane through the first, middle and last vertices, 0, 2 and 3 of a four-vertex ring,
// and solves it for z at (x, y). A piece whose other vertices leave that plane is not followed
// there. On false z is left as it was, so callers need their own fallback.
bool PiecePlaneElevation(const RampPiece& piece, double x, double y, std::int32_t& z) {
    if (piece.size() < 3) return false;
    const RampVertex& p0 = piece.front();
    const RampVertex& pm = piece[piece.size() / 2];
    const RampVertex& pl = piece.back();
    const double ax = p0.vertex.point.x - pm.vertex.point.x, ay = p0.vertex.point.y - pm.vertex.point.y,
                 az = static_cast<double>(p0.z) - pm.z;
    const double bx = pl.vertex.point.x - pm.vertex.point.x, by = pl.vertex.point.y - pm.vertex.point.y,
                 bz = static_cast<double>(pl.z) - pm.z;
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    // Collinear reference vertices, or a plane standing vertical: no elevation to give.
    if (std::fabs(nz) < 1e-9) return false;
    const double value = pm.z + (nx * (x - pm.vertex.point.x) + ny * (y - pm.vertex.point.y)) / -nz;
    // The limit keeps the value within 32 bits; a nearly vertical plane can give huge levels.
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9) return false;
    z = static_cast<std::int32_t>(value);
    return true;
}

int CountGridPointsInOutline(const std::vector<sys::PolyVertex>& outline, const sys::RebarTieSpec& spec) {
    // With a zero spacing x or y would never reach the far side of the box, and the loops would
    // not end.
    if (outline.empty() || spec.spacingAcross == 0 || spec.spacingAlong == 0) return 0;
    sys::Bound2d box;
    sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
    const double sx = spec.spacingAcross, sy = spec.spacingAlong;
    const bool staggered = spec.pattern == 0;
    int kept = 0;
    for (int c = 0;; ++c) {
        const double x = box.min.x + 10.0 + sx * c;
        if (!(x < box.max.x - 10.0)) break;
        // Pattern 0 shifts every second column by half a spacing. On a 1000 by 1000 square at 200
        // both ways, columns stand at 10 to 810, even rows at 10 to 810 and odd ones at 110 to
        // 910, which makes 25 points.
        const double o = staggered && c % 2 == 1 ? sy / 2.0 : 0.0;
        for (int r = 0;; ++r) {
            const double y = box.min.y + 10.0 + o + sy * r;
            if (!(y < box.max.y - 10.0)) break;
            if (sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), sys::Point2d(x, y)) != 0)
                ++kept;
        }
    }
    return kept;
}

} // namespace haldric

namespace haldric {

// Turns the piece into axes of its own: u along the first edge, n square to the plane of the first
// three vertices, v completing them. True lengths result, so an edge with a run of 4000 and a rise
// of 3000 becomes 5000 long. Nothing is moved to an origin, so UnfoldPieces has to bring the
// pieces together. When the first two edges are in line there is no plane and the result is empty.
RampPiece FlattenPiece(const RampPiece& piece) {
    if (piece.size() < 3) return {};
    auto at = [&](std::size_t i) {
        return sys::Point3d(piece[i].vertex.point.x, piece[i].vertex.point.y, piece[i].z);
    };
    const sys::Point3d u = (at(1) - at(0)).Normalized();
    const sys::Point3d w = (at(2) - at(1)).Normalized();
    const sys::Point3d cross = u.Cross(w);
    if (cross.Length() < 1e-12) return {};
    const sys::Point3d n = cross.Normalized();
    const sys::Point3d v = n.Cross(u);
    RampPiece flat;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const sys::Point3d p = at(i);
        RampVertex f;
        // The rows u, v, n are orthonormal: the inverse is their transpose.
        f.vertex = sys::PolyVertex(sys::Point2d(p.Dot(u), p.Dot(v)), piece[i].vertex.bulge);
        const double z = p.Dot(n);
        f.z = std::isfinite(z) && std::fabs(z) < 2.0e9 ? static_cast<std::int32_t>(z) : 0;
        flat.push_back(f);
    }
    return flat;
}

// Joins flat pieces by shifting, without turning them. pieces and flat must match index by index,
// because the shared vertex is looked up in the spatial pieces and the shift is applied to the
// flat ones. flat is taken by value, as its vertices are moved here.
std::vector<sys::PolyVertex> UnfoldPieces(const std::vector<RampPiece>& pieces, std::vector<RampPiece> flat) {
    std::vector<sys::PolyVertex> out;
    const std::size_t m = std::min(pieces.size(), flat.size());
    if (m == 0) return out;
    auto same = [](const RampVertex& a, const RampVertex& b) {
        return a.vertex.point.x == b.vertex.point.x && a.vertex.point.y == b.vertex.point.y &&
               a.vertex.bulge == b.vertex.bulge && a.z == b.z;
    };
    std::vector<std::size_t> shared(m, 0); // a of each pair (i, i + 1)
    for (std::size_t i = 0; i + 1 < m; ++i) {
        bool found = false;
        for (std::size_t a = 0; a < pieces[i].size() && !found; ++a) {
            for (std::size_t b = 0; b < pieces[i + 1].size() && !found; ++b) {
                // The match is exact in position, bulge and level, so it finds vertices that both
                // pieces got from the same section.
                if (!same(pieces[i][a], pieces[i + 1][b]) || a >= flat[i].size() || b >= flat[i + 1].size()) continue;
                shared[i] = a;
                const sys::Point2d shift = flat[i][a].vertex.point - flat[i + 1][b].vertex.point;
                // The pairs must go from front to back: piece i has to stand in its final place
                // before piece i + 1 is fitted to it.
                for (RampVertex& v : flat[i + 1]) v.vertex.point = v.vertex.point + shift;
                found = true;
            }
        }
    }
    // The outline goes out along the vertices before each shared one, round the last piece, and
    // back along those after it. Two four-vertex pieces sharing vertex 1 of the first give 0 of
    // the first, 0, 1, 2 of the second, then 2 and 3 of the first: six points, with the common
    // section's ends listed once.
    for (std::size_t i = 0; i + 1 < m; ++i)
        for (std::size_t k = 0; k < shared[i] && k < flat[i].size(); ++k) out.push_back(flat[i][k].vertex);
    for (std::size_t k = 0; k + 1 < flat[m - 1].size(); ++k) out.push_back(flat[m - 1][k].vertex);
    if (m == 1) {
        out.push_back(flat[0].back().vertex);
        return out;
    }
    for (std::size_t i = m - 1; i-- > 0;)
        for (std::size_t k = shared[i] + 1; k + 1 < flat[i].size(); ++k) out.push_back(flat[i][k].vertex);
    out.push_back(flat[0].back().vertex);
    return out;
}

// Cuts with the whole infinite line and returns the crossings in the order of the piece's edges,
// not sorted along the line. A zero direction gives none.
std::vector<RampVertex> CutPieceAlongLine(const RampPiece& piece, const sys::Point2d& point,
                                          const sys::Point2d& direction) {
    std::vector<RampVertex> crossings;
    const sys::Line2d line(point, direction);
    const double length = direction.Length();
    if (!(length > 0.0)) return crossings;
    const sys::Line2d unitLine(point, sys::Point2d(direction.x / length, direction.y / length));
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const RampVertex& from = piece[i];
        const RampVertex& to = piece[(i + 1) % piece.size()];
        const sys::Point2d a = from.vertex.point;
        const sys::Point2d b = to.vertex.point;
        sys::Arc2d arc;
        if (IsArc(from.vertex.bulge) && sys::Arc2d::FromBulge(a, b, from.vertex.bulge, arc)) {
            // An arc edge is crossed where the line meets the arc itself; its first crossing
            // counts, at the elevation found by its angle between the edge's ends.
            sys::Point2d two[2];
            if (arc.IntersectLine(unitLine, two) == 0) continue;
            RampVertex v;
            v.vertex = sys::PolyVertex(two[0], 0.0f);
            v.z = ArcEdgeElevation(from, to, two[0]);
            crossings.push_back(v);
            continue;
        }
        sys::Point2d hit;
        if (line.IntersectSegment(sys::Segment2d(a, b), &hit) != 1) continue;
        RampVertex v;
        v.vertex = sys::PolyVertex(hit, 0.0f);
        // On a straight edge the level comes from the piece's plane; without such a plane the
        // crossing is dropped.
        if (!PiecePlaneElevation(piece, hit.x, hit.y, v.z)) continue;
        crossings.push_back(v);
    }
    return crossings;
}

// Moves the line sideways by d, to the right of travel when positive and to the left when
// negative. Each edge is offset alone first, and the corners are settled afterwards from the
// offset ends. Fewer than two points add nothing.
void OffsetOpenPolyline(double d, const std::vector<sys::PolyVertex>& line, std::vector<sys::PolyVertex>& out) {
    const std::size_t n = line.size();
    if (n < 2) return;
    struct Offset {
        bool arc = false;
        sys::Point2d start, end;
    };
    std::vector<Offset> edges;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        sys::Arc2d arc;
        if (IsArc(line[i].bulge, 0.01) && sys::Arc2d::FromBulge(line[i].point, line[i + 1].point, line[i].bulge, arc)) {
            // Moving right of travel takes a counter-clockwise arc away from its centre.
            const double r = line[i].bulge > 0.0f ? arc.radius + d : arc.radius - d;
            const sys::Point2d c = arc.center;
            // Both ends move along their radii, so the sweep and with it the bulge stay the same:
            // with radius 5000 and d = 100 a counter-clockwise arc gets 5100, a clockwise one
            // 4900.
            edges.push_back({true, c + RampGeometryUnit(line[i].point - c) * r, c + RampGeometryUnit(line[i + 1].point - c) * r});
            continue;
        }
        const sys::Point2d right = -RampGeometryUnit(line[i + 1].point - line[i].point).Perpendicular();
        edges.push_back({false, line[i].point + right * d, line[i + 1].point + right * d});
    }
    out.push_back(sys::PolyVertex(edges.front().start, edges.front().arc ? line[0].bulge : 0.0f));
    for (std::size_t c = 0; c + 1 < edges.size(); ++c) {
        const Offset& here = edges[c];
        const Offset& next = edges[c + 1];
        if (here.arc && next.arc) {
            out.push_back(sys::PolyVertex(here.end, line[c + 1].bulge));
        } else if (here.arc) {
            // After an arc the corner is taken from the straight edge's own start, so that edge
            // keeps its exact offset.
            out.push_back(sys::PolyVertex(next.start, 0.0f));
        } else if (next.arc) {
            out.push_back(sys::PolyVertex(here.end, line[c + 1].bulge));
        } else {
            const sys::Line2d first = sys::Line2d::Through(here.start, here.end);
            const sys::Line2d second = sys::Line2d::Through(next.start, next.end);
            sys::Point2d meet;
            // Straight edges meet where their extended lines cross: (0,0), (1000,0), (1000,1000)
            // with d = 100 gets its corner at (1100,−100). Edges in line have no such crossing, so
            // the end of the first serves when the two ends are within 10 mm.
            if (first.Intersect(second, meet) == 1)
                out.push_back(sys::PolyVertex(meet, 0.0f));
            else if (Distance2(here.end, next.start) <= 100.0)
                out.push_back(sys::PolyVertex(here.end, 0.0f));
            // An edge counts as straight up to a bulge of 0.01; what it had goes on with the corner.
            out.back().bulge = line[c].bulge;
        }
    }
    out.push_back(sys::PolyVertex(edges.back().end, edges.back().arc ? line[n - 1].bulge : 0.0f));
}

namespace {

// z of the point along the straight edge from one piece vertex to the next.
std::int32_t AlongEdge(const RampVertex& from, const RampVertex& to, const sys::Point2d& p) {
    const double length = (to.vertex.point - from.vertex.point).Length();
    // An edge of 1 mm or less gives no usable slope, so the start's level stands for it. Otherwise
    // the level follows the distance from the start: 2000 mm along a 6000 mm edge rising from 0 to
    // 3000 gives 1000.
    if (!(length > 1.0)) return from.z;
    const double z = from.z + (p - from.vertex.point).Length() / length * (static_cast<double>(to.z) - from.z);
    return static_cast<std::int32_t>(z);
}

bool PieceHasArc(const RampPiece& piece) {
    return std::any_of(piece.begin(), piece.end(), [](const RampVertex& v) { return IsArc(v.vertex.bulge, 0.01); });
}

} // namespace

// Finds where one bar segment crosses the piece. start and end are changed for the caller too: the
// segment is lengthened at both ends so that a bar stopping just at the piece's edge still crosses
// it. Crossings are appended in the order of the piece's edges.
void CutPieceAlongBarSegment(const RampPiece& piece, sys::PolyVertex& start, sys::PolyVertex& end,
                             std::vector<RampVertex>& out) {
    const sys::PolyVertex before = start;
    const sys::Point2d endBefore = end.point;
    const std::size_t n = piece.size();
    if (n < 2) return;
    sys::Arc2d segment;
    if (IsArc(start.bulge, 0.01) && sys::Arc2d::FromBulge(start.point, end.point, start.bulge, segment)) {
        // The lengthening is by angle, so it grows with the radius: 0.1 radians is 500 mm at
        // radius 5000. The bulge has to be worked out again for the longer sweep.
        segment.SetStartAngle(segment.startAngle - 0.1);
        segment.SetEndAngle(segment.endAngle + 0.1);
        const double bulge = std::tan(segment.Sweep() / 4) * (start.bulge > 0.0f ? 1.0 : -1.0);
        // The arc runs counter-clockwise: a clockwise segment starts at its far end.
        start = sys::PolyVertex(start.bulge > 0.0f ? segment.StartPoint() : segment.EndPoint(), static_cast<float>(bulge));
        end.point = before.bulge > 0.0f ? segment.EndPoint() : segment.StartPoint();
        for (std::size_t i = 0; i < n; ++i) {
            const RampVertex& from = piece[i];
            const RampVertex& to = piece[(i + 1) % n];
            const bool closing = i + 1 == n;
            sys::Arc2d edge;
            if (IsArc(from.vertex.bulge) && sys::Arc2d::FromBulge(from.vertex.point, to.vertex.point, from.vertex.bulge, edge)) {
                // A concentric side of the piece runs along the bar rather than across it.
                if (std::fabs(std::fabs(from.vertex.bulge) - std::fabs(before.bulge)) <= 0.2) continue;
                sys::Point2d two[2];
                if (sys::Arc2d::IntersectArc(segment, edge, two) == 0) continue;
                RampVertex v;
                v.vertex = sys::PolyVertex(two[0], 0.0f);
                v.z = ArcEdgeElevation(from, to, two[0]);
                out.push_back(v);
                continue;
            }
            sys::Point2d two[2];
            if (segment.IntersectSegment(sys::Segment2d(from.vertex.point, to.vertex.point), two) == 0) continue;
            RampVertex v;
            v.vertex = sys::PolyVertex(two[0], 0.0f);
            // Without a usable plane the level of the edge's first vertex stands in, so the
            // crossing is kept here, unlike in CutPieceAlongLine.
            if (!PiecePlaneElevation(piece, two[0].x, two[0].y, v.z)) v.z = from.z;
            const bool nearStart = Distance2(two[0], before.point) < 10000.0;
            const bool nearEnd = Distance2(two[0], endBefore) < 10000.0;
            // The crossing where the bar enters carries the segment's original bulge, not the
            // lengthened one. In rings from BuildRampPieces the closing edge is the start section.
            if (closing || nearStart) v.vertex.bulge = before.bulge;
            // In a four-vertex ring the closing edge and edge 1 are the two sections, where the
            // edge's own end levels hold exactly; on a curved piece the plane could miss them. The
            // same is done within 100 mm of the bar's original ends.
            if (closing || i == 1 || nearStart || nearEnd) v.z = AlongEdge(from, to, two[0]);
            out.push_back(v);
        }
        return;
    }
    const sys::Point2d along = RampGeometryUnit(end.point - start.point);
    if (along.LengthSquared() == 0.0) return;
    start.point = start.point - along * 10.0;
    end.point = end.point + along * 10.0;
    const bool arcs = PieceHasArc(piece);
    // The cut follows the whole line, so crossings beyond the lengthened segment are returned as
    // well.
    for (RampVertex v : CutPieceAlongLine(piece, start.point, along)) {
        if (arcs && (Distance2(v.vertex.point, before.point) < 100.0 || Distance2(v.vertex.point, endBefore) < 100.0)) {
            // The crossing's own edge gives its level better than the plane of a curved piece.
            for (std::size_t i = 0; i < n; ++i) {
                const RampVertex& from = piece[i];
                const RampVertex& to = piece[(i + 1) % n];
                if (IsArc(from.vertex.bulge)) continue;
                const sys::Point2d e = to.vertex.point - from.vertex.point;
                const double cross = std::fabs(e.x * (v.vertex.point.y - from.vertex.point.y) -
                                               e.y * (v.vertex.point.x - from.vertex.point.x));
                // The cross product is the distance from the edge times its length, so the point
                // may be off by a millionth of the length, 0.005 mm on a 5000 mm edge.
                if (cross > 1e-6 * std::max(1.0, e.LengthSquared())) continue;
                v.z = AlongEdge(from, to, v.vertex.point);
                break;
            }
        }
        out.push_back(v);
    }
}

} // namespace haldric
