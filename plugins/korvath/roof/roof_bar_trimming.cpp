/*
 * Shortens, splits or empties the bar lines of one list in three passes whose order matters. Beams
 * come first and mark each cut vertex with end state 1; obstacles then empty the bars they cover;
 * the last pass reads the end states, anchoring cut ends and insetting open ones. Cuts are worked
 * out in plan, as distances along the line from a bar's first to its last vertex, and carried back
 * to the sloping bar. Emptied bars stay in the list, so each pass skips null lines and lines with
 * fewer than two vertices.
 */
#include "plugins/korvath/roof/roof_bar_trimming.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/points_box.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace korvath {

namespace {

// Matches kAcrossReach: a bar just outside a beam's side, yet within that reach, must still pass
// the box tests.
constexpr double kBoxGrowth = 5.0;
constexpr double kAlongCosine = 0.999;
constexpr double kAcrossReach = 5.0;
// A piece cut off past a beam is kept only when longer than this.
constexpr double kShortestPiece = 100.0;
// Anchorage of an end cut at a beam, in bar diameters.
constexpr int kCutAnchorage = 15;
constexpr double kObstacleGap = 5.0;

using Pieces = std::pair<std::vector<RoofBarVertex>, std::vector<RoofBarVertex>>;

// Cuts the bar at plan distance pos from r along the unit direction q. The cut point is
// interpolated in space on the first segment whose end reaches pos, so it keeps the slope, and
// both pieces receive it. Callers keep pos more than 1 short of the bar's end, because vertex
// positions are truncated before the comparison. Empty when no vertex reaches pos.
std::optional<Pieces> SplitBarAt(const RoofBarLine& b, double pos, const sys::Point2d& r,
                                 const sys::Point2d& q) {
    const sys::Point2d p = r.Add(q.Multiply(pos));
    for (std::size_t i = 1; i < b.vertices.size(); ++i) {
        const sys::Point3d& v = b.vertices[i].point;
        if (std::trunc(PlanPoint(v).Subtract(r).Dot(q)) < pos) continue;
        const sys::Point3d& u = b.vertices[i - 1].point;
        const sys::Point3d d = v.Subtract(u);
        const double across = d.x * q.x + d.y * q.y;
        // A segment with no extent along q, such as a vertical one, is cut at its start instead of
        // dividing by zero.
        const double t = across != 0.0 ? ((p.x - u.x) * q.x + (p.y - u.y) * q.y) / across : 0.0;
        RoofBarVertex x(u.Add(d.Multiply(t)));
        // The cut lies on no outline edge, but stays on the layer plane of the vertex before it.
        x.plane = b.vertices[i - 1].plane;
        x.along = 0;
        x.edge = -1;
        x.endState = 1;
        Pieces pieces;
        pieces.first.assign(b.vertices.begin(), b.vertices.begin() + static_cast<std::ptrdiff_t>(i));
        pieces.first.push_back(x);
        pieces.second.push_back(x);
        pieces.second.insert(pieces.second.end(), b.vertices.begin() + static_cast<std::ptrdiff_t>(i),
                             b.vertices.end());
        return pieces;
    }
    return std::nullopt;
}

// Slides the vertex along the bar direction w until its plan distance from its own layer edge is
// inset. As w is a vector in space, the vertex stays on the slope: with w = (0.8, 0, 0.6), an edge
// square to the bar and inset 40, t is 50, which moves it 40 in plan and 30 up. A vertex without a
// valid plane or edge, or a bar parallel to the edge, is left alone.
void InsetEndToPlaneEdge(const std::vector<RoofLayerPlane>& planes, RoofBarVertex& vertex,
                         const sys::Point3d& w, int inset) {
    if (vertex.plane < 0 || static_cast<std::size_t>(vertex.plane) >= planes.size()) return;
    const std::vector<sys::Point3d>& polygon = planes[static_cast<std::size_t>(vertex.plane)].polygon;
    if (vertex.edge < 0 || static_cast<std::size_t>(vertex.edge) >= polygon.size()) return;
    const sys::Point2d a = PlanPoint(polygon[static_cast<std::size_t>(vertex.edge)]);
    const sys::Point2d c = PlanPoint(polygon[(static_cast<std::size_t>(vertex.edge) + 1) % polygon.size()]);
    sys::Point2d e = c.Subtract(a).Normalized().Perpendicular();
    const sys::Point2d wp(w.x, w.y);
    // Turns the edge normal to the bar's side, so the inset goes inwards whichever way the polygon
    // winds.
    if (e.Dot(wp) < 0) e = e.Multiply(-1.0);
    const sys::Point2d base = a.Add(e.Multiply(inset));
    const double along = e.Dot(wp);
    if (std::abs(along) < 1e-12) return;
    const double t = e.Dot(base.Subtract(PlanPoint(vertex.point))) / along;
    vertex.point = vertex.point.Add(w.Multiply(t));
}

// Pass 1 on one bar; answers whether index i must step back.
bool TrimAlongBeams(RoofBarList& list, std::size_t& i, const RoofTrimInput& input) {
    RoofBarLine& b = *list.lines[i];
    sys::Bound2d box;
    for (const RoofBarVertex& v : b.vertices)
        box.Extend(PlanPoint(v.point));
    box.min.x -= kBoxGrowth;
    box.min.y -= kBoxGrowth;
    box.max.x += kBoxGrowth;
    box.max.y += kBoxGrowth;
    const sys::Point2d r = PlanPoint(b.First());
    const sys::Point2d q = PlanPoint(b.Last()).Subtract(r).Normalized();
    const double len = PlanPoint(b.Last()).Subtract(r).Dot(q);
    for (const RoofBeamStrip& strip : input.beams) {
        if (!BoxesMeet(strip.bound, box)) continue;
        // Kept over the whole strip: a bar that starts on one segment and ends on another of the
        // same beam counts as lying over it.
        bool startOver = false;
        bool endOver = false;
        for (const RoofBeamSegment& d : strip.segments) {
            if (!BoxesMeet(d.box, box)) continue;
            if (!startOver) startOver = IsPointOverSegment(d, r);
            if (!endOver) endOver = IsPointOverSegment(d, PlanPoint(b.Last()));
            // Tested before the direction, so a short bar across a wide beam is emptied as well.
            if (startOver && endOver) {
                b.vertices.clear();
                return false;
            }
            // Beams that cross the bar, or run beside it out of reach, cut nothing.
            if (std::abs(q.Dot(d.direction)) < kAlongCosine ||
                std::abs(d.direction.Perpendicular().Dot(r.Subtract(d.end))) > d.halfWidth + kAcrossReach)
                continue;
            const bool forward = q.Dot(d.direction) >= 0;
            const sys::Point2d nearEnd = forward ? d.start : d.end;
            const sys::Point2d farEnd = forward ? d.end : d.start;
            // Positions of the segment's two ends along the bar, a being the one met first. For a
            // bar of 6000 with a = 2000 and l = 3500, the pieces are 0 to 2000 and 3500 to 6000.
            const double a = nearEnd.Subtract(r).Dot(q);
            const double l = farEnd.Subtract(r).Dot(q);
            if (1 < l && l < len - 1) {
                if (std::optional<Pieces> pieces = SplitBarAt(b, l, r, q)) {
                    // The stretch up to l lies on the beam, so the bar goes on with the far piece
                    // alone and loses its start hook.
                    if (startOver) {
                        b.startHook = sys::Point3d();
                        b.SetVertices(std::move(pieces->second));
                        return true;
                    }
                    const double second =
                        pieces->second.back().point.Subtract(pieces->second.front().point).Length();
                    if (second > kShortestPiece) {
                        auto piece = std::make_unique<RoofBarLine>(b.station, b.spec, b.listKind);
                        piece->SetVertices(std::move(pieces->second));
                        // The far piece inherits the bar's old end, so it takes the end hook
                        // before that is cleared on the near piece.
                        piece->endHook = b.endHook;
                        b.endHook = sys::Point3d();
                        b.SetVertices(std::move(pieces->first));
                        list.lines.insert(list.lines.begin() + static_cast<std::ptrdiff_t>(i),
                                          std::move(piece));
                        // b now lies at i + 1; the new piece at i is visited next.
                        RoofBarLine& moved = *list.lines[i + 1];
                        if (1 < a && a < len - 1) {
                            if (std::optional<Pieces> before = SplitBarAt(moved, a, r, q)) {
                                moved.endHook = sys::Point3d();
                                moved.SetVertices(std::move(before->first));
                            }
                        }
                        return true;
                    }
                    // The far piece is too short to keep. The bar now ends at l, and the test
                    // below may cut it back further to a.
                    b.endHook = sys::Point3d();
                    b.SetVertices(std::move(pieces->first));
                }
            }
            if (1 < a && a < len - 1) {
                if (std::optional<Pieces> pieces = SplitBarAt(b, a, r, q)) {
                    b.endHook = sys::Point3d();
                    b.SetVertices(std::move(pieces->first));
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

RoofBeamSegment::RoofBeamSegment(const sys::Point2d& a, const sys::Point2d& b, double width)
    : start(a), end(b), direction(b.Subtract(a).Normalized()), length(b.Subtract(a).Length()),
      halfWidth(width / 2) {
    UpdateBox();
}

// Growing both axes by the half width covers the strip at any angle. Must be called again after
// start or end changes.
void RoofBeamSegment::UpdateBox() {
    box = sys::Bound2d(start, end);
    box.min.x -= halfWidth;
    box.min.y -= halfWidth;
    box.max.x += halfWidth;
    box.max.y += halfWidth;
}

void RoofBeamStrip::Add(const RoofBeamSegment& segment) {
    segments.push_back(segment);
    bound.ExtendBox(segment.box);
}

// Starts from an empty bound, for use after segments were changed directly and not through Add.
void RoofBeamStrip::UpdateBound() {
    bound = sys::Bound2d();
    for (const RoofBeamSegment& s : segments)
        bound.ExtendBox(s.box);
}

bool IsPointOverSegment(const RoofBeamSegment& d, const sys::Point2d& p) {
    const double x = p.Subtract(d.start).Dot(d.direction);
    if (x < -2 || x > d.length + 2) return false;
    // Allows 1 beyond the side: with half width 150, an offset of 150.9 still counts and 151 does
    // not.
    return d.halfWidth > std::abs(d.direction.Perpendicular().Dot(p.Subtract(d.start))) - 1;
}

// Crosses the bar's plan line with the edges of all the polygons together, so a bar covered by
// several touching pieces counts as inside though no single piece holds it. The bar is taken as
// straight between its first and last vertex.
bool IsBarInsideObstacles(const RoofBarLine& b,
                          const std::vector<const std::vector<sys::Point2d>*>& polygons) {
    const sys::Point2d r = PlanPoint(b.First());
    const sys::Point2d u = PlanPoint(b.Last()).Subtract(r).Normalized();
    const sys::Point2d v = u.Perpendicular();
    const double len = PlanPoint(b.Last()).Subtract(r).Dot(u);
    std::vector<int> positions;
    for (const std::vector<sys::Point2d>* polygon : polygons) {
        const std::size_t n = polygon->size();
        for (std::size_t k = 0; k < n; ++k) {
            const sys::Point2d& a = (*polygon)[k == 0 ? n - 1 : k - 1];
            const sys::Point2d& c = (*polygon)[k];
            const double da = a.Subtract(r).Dot(v);
            const double dc = c.Subtract(r).Dot(v);
            // An edge that starts on the line counts and one that ends on it does not, so a corner
            // on the line is not counted twice. Edges parallel to the line are skipped, which also
            // keeps the division below from a zero divisor.
            if ((da > 0 && dc >= 0) || (da < 0 && dc <= 0) || da == dc) continue;
            const sys::Point2d x = a.Add(c.Subtract(a).Multiply(da / (da - dc)));
            positions.push_back(static_cast<int>(x.Subtract(r).Dot(u)));
        }
    }
    if (positions.size() < 2) return false;
    std::sort(positions.begin(), positions.end());
    // Sorted crossings pair up as entry and exit, so this checks each gap between one exit and the
    // next entry. For a bar of 2000, crossings at -100, 1000, 1003 and 2500 leave a gap of 3, and
    // the bar is inside.
    for (std::size_t k = 2; k < positions.size(); k += 2)
        if (std::abs(positions[k] - positions[k - 1]) > kObstacleGap) return false;
    if (positions.size() == 2) return positions.front() <= 1 && positions.back() >= len - 1;
    return positions.front() <= 10 && positions.back() >= len - 10;
}

void TrimBarsAtSupports(RoofBarList& list, const std::vector<RoofLayerPlane>& planes,
                        const RoofTrimInput& input) {
    if (list.lines.empty() || input.beams.empty()) return;
    // Pass 1: beams. A bar shortened or split is visited again; the bound keeps a degenerate
    // strip from splitting without end.
    std::size_t guard = 16 * list.lines.size() + 64;
    for (std::size_t i = 0; i < list.lines.size() && guard > 0; --guard) {
        if (list.lines[i] == nullptr || list.lines[i]->vertices.size() < 2) {
            ++i;
            continue;
        }
        if (!TrimAlongBeams(list, i, input)) ++i;
    }
    // Pass 2: columns and walls.
    for (std::unique_ptr<RoofBarLine>& b : list.lines) {
        if (b == nullptr || b->vertices.size() < 2) continue;
        sys::Bound2d box;
        for (const RoofBarVertex& v : b->vertices)
            box.Extend(PlanPoint(v.point));
        std::vector<const std::vector<sys::Point2d>*> near;
        for (const std::vector<sys::Point2d>& polygon : input.obstacles) {
            sys::Bound2d bound;
            for (const sys::Point2d& p : polygon)
                bound.Extend(p);
            if (BoxesMeet(bound, box)) near.push_back(&polygon);
        }
        if (!near.empty() && IsBarInsideObstacles(*b, near)) b->vertices.clear();
    }
    // Pass 3: open ends.
    for (std::unique_ptr<RoofBarLine>& b : list.lines) {
        if (b == nullptr || b->vertices.size() < 2) continue;
        const double d = b->spec.DiameterMm();
        const auto finish = [&](RoofBarVertex& end, const sys::Point3d& inner, sys::Point3d& hook) {
            // State 3 keeps a second trimming of the same list from moving the end again.
            if (end.endState == 3) return;
            const sys::Point3d w = inner.Subtract(end.point).Normalized();
            if (end.endState == 0) {
                InsetEndToPlaneEdge(planes, end, w, input.endInset);
                hook = sys::Point3d(0, 0, -input.endHook);
            } else if (end.endState == 1) {
                // Moves the cut end outwards, back over the beam: by 150 for a bar of diameter 10.
                end.point = end.point.Subtract(w.Multiply(kCutAnchorage * d));
            }
            end.endState = 3;
        };
        std::vector<RoofBarVertex> v = b->vertices;
        finish(v.front(), v[1].point, b->startHook);
        // On a bar of two vertices the inner point is the start just moved. It moved along the
        // bar, so the direction still holds.
        finish(v.back(), v[v.size() - 2].point, b->endHook);
        b->SetVertices(std::move(v));
    }
}

} // namespace korvath
