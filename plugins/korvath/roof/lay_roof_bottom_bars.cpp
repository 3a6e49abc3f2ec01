/*
 * Lays the bottom bars of a sloped roof by cutting its cover-offset bottom faces with parallel
 * vertical planes and turning each cut into bar lines. LayRoofBottomBars drives it:
 * LayBottomBarLines steps the stations across the outline once per bar direction, folds between
 * faces become bends or crossing bars, and, where edge supports were found, line ends are
 * lengthened or pulled back before the entities are created. Face and edge indices travel with
 * each vertex from the cut to the anchoring, so the face lists must keep their order throughout.
 */
#include "plugins/korvath/roof/lay_roof_bottom_bars.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/roof/roof_bar_grouping.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace korvath {

namespace {

constexpr int kListX = 2;
constexpr int kListY = 3;
constexpr int kBottomBars = 0; // the start-distance kind of the bottom bars
constexpr int kBottomCornerHook = 2;
constexpr int kObstacleAnchorage = 150;
constexpr double kEdgeWidth = 5.0;
constexpr double kSameFace = 0.9997;
constexpr double kAlongBeam = 0.9997;
constexpr double kAlongObstacle = 0.99999;

double Dot2(const sys::Point3d& a, const sys::Point2d& b) {
    return a.x * b.x + a.y * b.y;
}

// Whether [a, b] (a <= b) overlaps [0, length].
bool Overlaps(double a, double b, double length) {
    // Touching counts as overlap: [-500, 0] against length 3000 gives 0 <= 0, which is true. With
    // a > b the test would be meaningless, hence the ordering that both callers do first.
    return std::max(a, 0.0) <= std::min(b, length);
}

// The face's height at a plan point, on its plane.
double HeightOn(const SlopedFace& face, const sys::Point2d& p) {
    // Solves the plane equation for z. With normal (-0.6, 0, 0.8) and a corner at the origin, x =
    // 1000 gives 0 + 0.6 * 1000 / 0.8 = 750. A vertical face has no single height at a plan point,
    // so its first corner's height stands in for the division by zero.
    if (face.polygon.empty()) return 0;
    const sys::Point3d& n = face.normal;
    const sys::Point3d& o = face.polygon.front();
    if (n.z == 0) return o.z;
    return o.z - (n.x * (p.x - o.x) + n.y * (p.y - o.y)) / n.z;
}

const SlopedFace* FaceAt(const std::vector<SlopedFace>& faces, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < faces.size() ? &faces[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

// The point where the line through origin along direction meets the face's plane; origin
// when the face is missing or parallel.
sys::Point3d OntoFacePlane(const SlopedFace* face, const sys::Point3d& origin, const sys::Point3d& direction) {
    if (face == nullptr || face->polygon.empty()) return origin;
    const sys::Plane3d plane(face->normal, face->polygon.front());
    sys::Point3d hit;
    return plane.IntersectLine(origin, direction, &hit) ? hit : origin;
}

} // namespace

// Records which face edges run along a beam side or an obstacle edge, all in plan.
// AnchorBottomBarEnds later looks these records up by face and edge index. One edge may get
// several beam records, of which the first found decides the anchorage, and at most one record per
// obstacle.
void FindFaceEdgeSupports(const std::vector<SlopedFace>& faces, const std::vector<RoofBeamStrip>& beams,
                          const std::vector<std::vector<sys::Point2d>>& obstacles,
                          std::vector<BeamEdgeSupport>* beamSupports,
                          std::vector<ObstacleEdgeSupport>* obstacleSupports) {
    std::vector<sys::Bound2d> obstacleBounds;
    for (const std::vector<sys::Point2d>& polygon : obstacles) {
        sys::Bound2d box;
        for (const sys::Point2d& p : polygon)
            box.Extend(p);
        obstacleBounds.push_back(box);
    }
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::vector<sys::Point3d>& polygon = faces[f].polygon;
        const std::size_t n = polygon.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t previous = i == 0 ? n - 1 : i - 1;
            const RoofBeamSegment e(PlanPoint(polygon[previous]), PlanPoint(polygon[i]), kEdgeWidth);
            if (e.length <= 0) continue;
            const int face = static_cast<int>(f);
            // An edge is numbered by its starting corner, so the closing edge of a four-corner
            // face is 3. CutFacesAtStation numbers its crossings the same way; if the two
            // differed, bar ends would be matched to the wrong support.
            const int edge = static_cast<int>(previous);
            for (const RoofBeamStrip& strip : beams) {
                for (const RoofBeamSegment& s : strip.segments) {
                    if (!s.box.Intersects(e.box)) continue;
                    const double along = s.direction.Dot(e.direction);
                    if (std::abs(along) < kAlongBeam) continue;
                    // The edge must lie on one side of the strip, not on its axis: with a half
                    // width of 100, an edge 97 from the axis passes (off by 3) and one on the axis
                    // fails (off by 100).
                    if (std::abs(std::abs(s.direction.Perpendicular().Dot(e.start.Subtract(s.start))) -
                                 s.halfWidth) > 6)
                        continue;
                    // The beam's ends are swapped when it runs against the edge, so that a <= b
                    // holds for Overlaps.
                    const sys::Point2d first = along > 0 ? s.start : s.end;
                    const sys::Point2d second = along > 0 ? s.end : s.start;
                    const double a = first.Subtract(e.start).Dot(e.direction);
                    const double b = second.Subtract(e.start).Dot(e.direction);
                    if (Overlaps(a, b, e.length)) beamSupports->push_back({face, edge, s});
                }
            }
            for (std::size_t k = 0; k < obstacles.size(); ++k) {
                if (!obstacleBounds[k].Intersects(e.box)) continue;
                const std::vector<sys::Point2d>& polygon2 = obstacles[k];
                const std::size_t m = polygon2.size();
                bool found = false;
                for (std::size_t j = 0; j < m && !found; ++j) {
                    const sys::Point2d& os = polygon2[j == 0 ? m - 1 : j - 1];
                    const sys::Point2d& oe = polygon2[j];
                    const double length = oe.Subtract(os).Length();
                    if (length <= 0) continue;
                    const sys::Point2d od = oe.Subtract(os).Multiply(1.0 / length);
                    if (std::abs(od.Dot(e.direction)) < kAlongObstacle) continue;
                    if (std::abs(od.Perpendicular().Dot(e.start.Subtract(os))) > 5) continue;
                    const double a = os.Subtract(e.start).Dot(e.direction);
                    const double b = oe.Subtract(e.start).Dot(e.direction);
                    if (Overlaps(std::min(a, b), std::max(a, b), e.length)) found = true;
                }
                if (found) obstacleSupports->push_back({face, edge, k});
            }
        }
    }
}

// Cuts every face with the vertical plane through p whose normal is t, and returns the pieces
// ordered along w. Only the plan position of p matters, since distances ignore z. The line is
// unbounded along w, so positions along it may be negative. A station that misses all faces comes
// back empty.
Station CutFacesAtStation(const std::vector<SlopedFace>& faces, const sys::Point3d& p, const sys::Point2d& t,
                          const sys::Point2d& w) {
    Station pieces;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::vector<sys::Point3d>& polygon = faces[f].polygon;
        const std::size_t n = polygon.size();
        std::vector<RoofBarVertex> crossings;
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point3d& a = polygon[i];
            const sys::Point3d& b = polygon[(i + 1) % n];
            const double d1 = Dot2(a.Subtract(p), t);
            const double d2 = Dot2(b.Subtract(p), t);
            // d1 and d2 are the corners' signed distances from the cutting plane. A corner within
            // 1 of the plane counts as lying on it, provided the other corner is more than 1 away.
            // An edge lying wholly in the plane gives no crossing itself; the neighbouring edges
            // that leave it supply its two ends.
            const bool crossed = (d1 >= 1 && d2 < 0) || (d1 < 0 && d2 > 0) || (std::abs(d1) < 1 && std::abs(d2) > 1) ||
                                 (std::abs(d2) < 1 && std::abs(d1) > 1);
            if (!crossed || d1 == d2) continue;
            // Interpolates along the edge in all three coordinates, so the crossing takes the
            // face's own height: d1 = 300 and d2 = -100 put it at 300 / 400, three quarters of the
            // way from a to b.
            RoofBarVertex x(a.Add(b.Subtract(a).Multiply(d1 / (d1 - d2))));
            x.edge = static_cast<int>(i);
            x.along = static_cast<int>(Dot2(x.point.Subtract(p), w));
            x.plane = static_cast<int>(f);
            crossings.push_back(x);
        }
        if (crossings.size() < 2) continue;
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const RoofBarVertex& a, const RoofBarVertex& b) { return a.along < b.along; });
        // Sorted crossings alternate between entering and leaving the face, so they are taken in
        // pairs; a concave face crossed four times gives two pieces with the gap left open.
        for (std::size_t c = 0; c + 1 < crossings.size(); c += 2)
            pieces.push_back({crossings[c], crossings[c + 1]});
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const StationPiece& a, const StationPiece& b) { return a.start.along < b.start.along; });
    Station merged;
    for (const StationPiece& piece : pieces) {
        if (!merged.empty()) {
            StationPiece& last = merged.back();
            const SlopedFace* a = FaceAt(faces, last.end.plane);
            const SlopedFace* b = FaceAt(faces, piece.start.plane);
            if (std::abs(last.end.along - piece.start.along) < 6 && a != nullptr && b != nullptr &&
                a->normal.Dot(b->normal) > kSameFace) {
                // Neighbouring faces of practically the same slope act as one, so a bar runs
                // through their joint: an end at 4000 and a start at 4003 join, a start at 4010
                // does not. The end vertex is taken over whole, with its plane and edge, so the
                // support lookup at the far end still matches.
                last.end = piece.end;
                continue;
            }
        }
        merged.push_back(piece);
    }
    return merged;
}

// Compares two stations face by face to tell whether the bars change from one to the next. Of the
// faces that changed, the one whose earlier piece has the smallest rise between its ends is
// reported, with that piece's start vertex. The result is cleared first, so it is none whenever
// the return is false.
bool FindFaceChange(const Station& earlier, const Station& later, FaceChange* change) {
    *change = FaceChange{};
    for (const StationPiece& c : earlier) {
        const StationPiece* match = nullptr;
        int count = 0;
        for (const StationPiece& m : later) {
            if (m.start.plane != c.start.plane) continue;
            match = &m;
            ++count;
        }
        // A face that starts no piece in the later station, or more than one, has no unambiguous
        // partner and is passed over. Height differences under 2 count as no change.
        if (count != 1 || std::abs(c.start.point.z - match->end.point.z) < 2) continue;
        const int distance = static_cast<int>(std::abs(c.start.point.z - c.end.point.z));
        if (change->IsNone() || distance < change->distance) {
            change->vertex = c.start;
            change->distance = distance;
        }
    }
    return !change->IsNone();
}

// Steps p along t, cutting the faces at each position and storing the cuts that are not empty. The
// remaining width is tested only after a station is stored, so even a width below 1 gets one
// attempt. Where the cut changes between stations, the plan step is shortened so that the spacing
// is measured on the slope.
void LayBottomBarStations(sys::Point3d p, int available, std::vector<Station>* out, int spacing,
                          const std::vector<SlopedFace>& faces, const sys::Point2d& t, const sys::Point2d& w) {
    if (spacing <= 0) return;
    const sys::Point3d t3(t.x, t.y, 0);
    int step = spacing;
    int remaining = available;
    int previousRemaining = available;
    // c1 is the change now in force, for which the step has been set; c2 is the one that was just
    // left. When a change like c2 comes back, it is taken up again without placing the station
    // anew.
    FaceChange c1, c2;
    sys::Point3d previous = p;
    // Each pass moves on by at least 1 mm of the available width once two stations are
    // stored; the bound keeps a region without faces from stepping on for ever.
    const int passes = std::max(available, 0) + 4;
    for (int pass = 0; pass < passes; ++pass) {
        Station pieces = CutFacesAtStation(faces, p, t, w);
        if (!pieces.empty() && !out->empty()) {
            FaceChange a;
            FindFaceChange(out->back(), pieces, &a);
            bool replaced = false;
            if (a.IsNone()) {
                bool keep = false;
                if (!c1.IsNone() && c1.distance > 5) {
                    // The current cut shows no change, but the shortened step may still apply
                    // further on. The cuts one and two steps ahead are compared, and only if they
                    // show a change within 6 of c1's does the step stay; otherwise it returns to
                    // the full spacing.
                    FaceChange b;
                    if (FindFaceChange(CutFacesAtStation(faces, p.Add(t3.Multiply(step)), t, w),
                                       CutFacesAtStation(faces, p.Add(t3.Multiply(2.0 * step)), t, w), &b) &&
                        std::abs(static_cast<double>(b.distance) - c1.distance) < 6)
                        keep = true;
                }
                if (!keep) {
                    c1 = FaceChange{};
                    step = spacing;
                }
            } else {
                if (c2.IsNone() || std::abs(static_cast<double>(c2.distance) - a.distance) > 5) {
                    if (c1.IsNone()) {
                        // The station is placed again so that the spacing holds along the face.
                        const sys::Point3d& v = a.vertex.point;
                        sys::Point3d x = v.Add(t3.Multiply(1000.0));
                        if (const SlopedFace* face = FaceAt(faces, a.vertex.plane))
                            x.z = std::trunc(HeightOn(*face, PlanPoint(x)));
                        const sys::Point3d unit = x.Subtract(v).Normalized();
                        // The plan part of a unit vector up the face scales the spacing: a rise of
                        // 750 over 1000 gives a length of 1250 and a factor of 0.8, so a spacing
                        // of 200 becomes a plan step of about 160. On a very steep face the step
                        // is held at 1 so that p still moves on.
                        step = static_cast<int>(std::hypot(unit.x, unit.y) * spacing);
                        if (step < 1) step = 1;
                        // The last move is undone and repeated with the new step, so both the
                        // position and the remaining width restart from their values before it.
                        // The faces are then cut again, because the earlier pieces belong to the
                        // abandoned position.
                        remaining = previousRemaining - step;
                        p = previous.Add(t3.Multiply(step));
                        pieces = CutFacesAtStation(faces, p, t, w);
                        FindFaceChange(out->back(), pieces, &c1);
                        c2 = FaceChange{};
                        replaced = true;
                    }
                } else {
                    FindFaceChange(out->back(), pieces, &c1);
                    c2 = FaceChange{};
                }
                // A change that no longer matches c1 by more than 2 retires it to c2. A station
                // just placed again is exempt, since its c1 was measured on the new cut while a
                // still describes the old one.
                if (!replaced && std::abs(static_cast<double>(a.distance) - c1.distance) > 2) {
                    c2 = c1;
                    c1 = FaceChange{};
                }
            }
        }
        const bool empty = pieces.empty();
        if (!empty) out->push_back(std::move(pieces));
        if (remaining < 1) return;
        // A short remainder is taken as one step instead of leaving a narrow strip: at spacing 200
        // the limit is 270, so 260 left gives one step of 260, while 280 left gives a normal step
        // first.
        if (remaining < 1.35 * spacing) step = remaining;
        previous = p;
        p = p.Add(t3.Multiply(step));
        if (out->size() > 1 || empty) {
            previousRemaining = remaining;
            remaining -= step;
        }
    }
}

// Turns the pieces of one station into bar lines that share its index. A piece starting where the
// last line ends either extends that line or crosses it with hooks, depending on the fold; one
// beyond a gap starts a line of its own. c is the hook length at crossing folds.
void AddBottomBarStation(RoofBarList& list, int kind, const Station& station, int index, RebarSpec bar, double c,
                         const std::vector<SlopedFace>& topFaces) {
    if (station.empty()) return;
    list.lines.push_back(std::make_unique<RoofBarLine>(station[0].start, station[0].end, index, bar, kind));
    for (std::size_t i = 1; i < station.size(); ++i) {
        const StationPiece& piece = station[i];
        RoofBarLine* s = list.lines.back().get();
        // This refers into the line's vertex vector, so it must not be used after a vertex is
        // pushed there, which may move the storage.
        RoofBarVertex& e = s->vertices.back();
        const bool continues = std::abs(e.point.x - piece.start.point.x) < 10 &&
                               std::abs(e.point.y - piece.start.point.y) < 10 &&
                               std::abs(e.point.z - piece.start.point.z) < 20;
        if (!continues) {
            list.lines.push_back(std::make_unique<RoofBarLine>(piece.start, piece.end, index, bar, kind));
            continue;
        }
        // The plane index was set while cutting the bottom faces but is used on the top ones, so
        // both lists must hold the faces in the same order.
        const SlopedFace* eFace = FaceAt(topFaces, e.plane);
        const sys::Point3d up = eFace != nullptr ? eFace->normal : sys::Point3d(0, 0, 1);
        if (piece.end.point.Subtract(e.point).Dot(up) > 5.1) {
            // The fold opens outward: the bar bends over it.
            s->vertices.push_back(piece.end);
            continue;
        }
        // A re-entrant fold: the two bars cross there, each running on to the other face's
        // plane with a leg along that face.
        const StationPiece& g = station[i - 1];
        // l points forward along the earlier piece and m backward along the next, so both run
        // toward the fold, and extending each bar along its own vector carries it past the fold.
        const sys::Point3d l = g.end.point.Subtract(g.start.point).Normalized();
        const sys::Point3d m = piece.start.point.Subtract(piece.end.point).Normalized();
        const SlopedFace* pFace = FaceAt(topFaces, piece.start.plane);
        e.point = OntoFacePlane(pFace, g.start.point, l);
        // State 3 marks an end already fixed by the crossing; AnchorBottomBarEnds leaves such ends
        // where they are.
        e.endState = 3;
        s->endHook = m.Multiply(-c);
        RoofBarVertex start = piece.start;
        start.point = OntoFacePlane(eFace, piece.end.point, m);
        start.endState = 3;
        auto next = std::make_unique<RoofBarLine>(start, piece.end, index, bar, kind);
        // The leg runs back along the earlier face: with l = (0.8, 0, 0.6) and c = 100 it is (-80,
        // 0, -60).
        next->startHook = l.Multiply(-c);
        list.lines.push_back(std::move(next));
    }
}

void BuildBottomBarList(RoofBarList& list, int kind, const std::vector<Station>& stations, const AltBarSpec& spec,
                        int hookA, int hookB, const std::vector<SlopedFace>& topFaces) {
    list.kind = kind;
    for (std::size_t k = 0; k < stations.size(); ++k) {
        // Even stations take the first bar and its hook, odd ones the second. The count runs over
        // stored stations only, so an empty cut does not disturb the alternation.
        const RebarSpec bar = k % 2 == 0 ? spec.FirstSpec() : spec.SecondSpec();
        AddBottomBarStation(list, kind, stations[k], static_cast<int>(k), bar, k % 2 == 0 ? hookA : hookB, topFaces);
    }
}

// Moves both ends of each line along the bar's own slope: outward over a beam or obstacle, inward
// at an unsupported edge. Works on a copy of the vertices and hands it back through SetVertices
// once both ends are done.
void AnchorBottomBarEnds(const std::vector<BeamEdgeSupport>& beamSupports,
                         const std::vector<ObstacleEdgeSupport>& obstacleSupports, int cover, RoofBarList& list,
                         const RoofSlabProjectSettings& settings) {
    for (const std::unique_ptr<RoofBarLine>& line : list.lines) {
        std::vector<RoofBarVertex> vertices = line->vertices;
        if (vertices.size() < 2) continue;
        const auto anchor = [&](RoofBarVertex& vertex, const sys::Point3d& from) {
            if (vertex.endState == 3) return;
            const sys::Point3d direction = vertex.point.Subtract(from);
            const sys::Point2d o = sys::Point2d(direction.x, direction.y).Normalized();
            if (o.Length() == 0) return;
            // A free edge pulls the end back by the cover.
            double shift = -cover;
            bool supported = false;
            for (const BeamEdgeSupport& s : beamSupports) {
                if (s.face == vertex.plane && s.edge == vertex.edge) {
                    shift = settings.BottomAnchorage(line->spec, static_cast<int>(2 * s.segment.halfWidth));
                    supported = true;
                    break;
                }
            }
            // A beam takes precedence: once one has been found, obstacles on the same edge are not
            // considered.
            for (const ObstacleEdgeSupport& s : obstacleSupports) {
                if (supported) break;
                if (s.face == vertex.plane && s.edge == vertex.edge) {
                    shift = kObstacleAnchorage;
                    supported = true;
                }
            }
            const sys::Point3d normal(o.x, o.y, 0);
            // The shift is measured in plan, and the end is put where the bar's line meets a
            // vertical plane there. With cover 25, an end at x = 4000 moves to 3975, and on a
            // slope of 0.75 its height changes by 18.75, so the bar keeps its direction.
            const sys::Plane3d plane(normal, vertex.point.Add(normal.Multiply(shift)));
            sys::Point3d hit;
            if (plane.IntersectLine(from, direction, &hit)) vertex.point = hit;
        };
        anchor(vertices.front(), vertices[1].point);
        anchor(vertices.back(), vertices[vertices.size() - 2].point);
        line->SetVertices(std::move(vertices));
    }
}

std::vector<RoofBarList> LayBottomBarLines(const ZrdRoofDiJin& member, const RoofSlabBarSet& settings,
                                           const sys::Point2d& direction, int cover,
                                           const std::vector<RoofBeamStrip>& beams,
                                           const std::vector<std::vector<sys::Point2d>>& obstacles,
                                           const RoofSlabProjectSettings& project) {
    std::vector<RoofBarList> lists;
    std::vector<sys::Point2d> outline;
    member.GetOutline(&outline);
    if (outline.size() < 3) return lists;
    const sys::Point2d u = direction.Normalized();
    const sys::Point2d v = u.Perpendicular();
    const sys::Point2d o = outline.front();
    // The extents may start at 0 because the origin o is itself an outline corner and projects to
    // 0 on both axes.
    double minA = 0, maxA = 0, minB = 0, maxB = 0;
    for (const sys::Point2d& p : outline) {
        const double a = p.Subtract(o).Dot(u);
        const double b = p.Subtract(o).Dot(v);
        minA = std::min(minA, a);
        maxA = std::max(maxA, a);
        minB = std::min(minB, b);
        maxB = std::max(maxB, b);
    }
    std::vector<SlopedFace> top, bottom;
    member.OffsetFaces(&top, &bottom, cover, nullptr);
    std::vector<BeamEdgeSupport> beamSupports;
    std::vector<ObstacleEdgeSupport> obstacleSupports;
    FindFaceEdgeSupports(bottom, beams, obstacles, &beamSupports, &obstacleSupports);
    for (int kind : {kListX, kListY}) {
        const AltBarSpec spec = kind == kListX ? settings.xBars : settings.yBars;
        if (spec.IsEmpty()) continue;
        const int st = project.StartDistance(spec.spacing, kBottomBars);
        // t is the direction in which stations advance and w the one in which bars run, so X bars
        // lie along u and are spaced along v, and Y bars the reverse.
        const sys::Point2d t = kind == kListX ? v : u;
        const sys::Point2d w = kind == kListX ? u : v;
        const double low = kind == kListX ? minB : minA;
        const double high = kind == kListX ? maxB : maxA;
        const sys::Point2d first = o.Add(t.Multiply(low)).Add(t.Multiply(st));
        // The start distance is kept free on both sides: an extent of 6000 with 50 leaves 5900,
        // counted from the first station at low + 50.
        const int available = static_cast<int>(std::abs(high - low)) - 2 * st;
        std::vector<Station> stations;
        LayBottomBarStations(sys::Point3d(first.x, first.y, 0), available, &stations, spec.spacing, bottom, t, w);
        const int hookA = project.HookLength(spec.FirstSpec(), kBottomCornerHook);
        const int hookB = spec.HasSecond() ? project.HookLength(spec.SecondSpec(), kBottomCornerHook) : hookA;
        RoofBarList list;
        BuildBottomBarList(list, kind, stations, spec, hookA, hookB, top);
        if (!beamSupports.empty() || !obstacleSupports.empty())
            AnchorBottomBarEnds(beamSupports, obstacleSupports, cover, list, project);
        lists.push_back(std::move(list));
    }
    return lists;
}

void LayRoofBottomBars(const ZrdRoofDiJin& member, const RoofSlabBarSet& settings, const sys::Point2d& direction,
                       sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds) {
    const RoofSlabProjectSettings& project = ModuleRoofSlabSettings().project;
    const RoofMemberCache& cache = ModuleRoofMemberCache();
    const sys::Point2d u = direction.Normalized();
    const sys::Point2d v = u.Perpendicular();
    std::vector<RoofBarList> lists =
        LayBottomBarLines(member, settings, direction, RoofSlabCover(), cache.beams, cache.obstacles, project);
    for (RoofBarList& list : lists) {
        if (list.lines.empty()) continue;
        // A direction without bars has no list, so the specification is chosen by the list's own
        // kind and not by its position.
        const AltBarSpec spec = list.kind == kListX ? settings.xBars : settings.yBars;
        CreateRoofBarEntities(list, rebarIds, transaction, member.Handle(), list.kind == kListX ? v : u,
                              spec.spacing, spec.HasSecond(), project.bottomColor);
    }
}

} // namespace korvath
