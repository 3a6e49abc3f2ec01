/*
 * Gathers a floor's roof planes and structural members in a RoofSlabContext, closes small gaps
 * between the members and finds the free panels they leave. BuildRoofSlabContext runs the steps in
 * a fixed order: outline corners are snapped, outline edges extended and beam axes moved onto
 * their neighbours; then the axes become outlines, which are grouped and cut out of the group's
 * box. The steps share the context and change it in place, so the later ones rely on the earlier
 * ones. SplitUnderRoofs uses the gathered planes to divide a plan region into sloped faces, with
 * flat ones where no roof lies.
 */
#include "plugins/korvath/roof/roof_slab_context.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include <polyclipping/clipper.hpp>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/common/clipper_path.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/common/straight_outline_vertices.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// Plan millimetres on a micrometre grid.
constexpr double kScale = 1000.0;
// Two points closer than this in both x and y count as one.
constexpr double kNear = 5.0;
// Cosine of about 1.4 degrees: edges that turn by less count as one straight edge.
constexpr double kStraight = 0.9997;

// Joining the members' outlines.
constexpr double kSnap = 6.0;
// Margins by which boxes may miss each other and still be examined, for two outlines and then for
// two edges.
constexpr double kBoxesMeet = 1.0;
constexpr double kEdgeBoxesMeet = 5.0;
// Cosine of about 2.6 degrees; edges nearer to parallel than this are not joined, as their lines
// cross far away or not at all.
constexpr double kParallel = 0.999;
// A moved end goes this far past the face it was moved onto, so that neighbours overlap.
constexpr double kPastFace = 2.0;
// How far a beam's end may lie from an outline edge and still be moved onto it. For another beam
// the reach counts from its face, not its axis.
constexpr double kWallReach = 50.0;
constexpr double kBeamReach = 51.0;
constexpr double kPanelInset = 0.5;
constexpr double kMinPanelArea = 100.0;

// The property keys of the other modules' walls and columns: their plan outlines.
constexpr int kRoofSlabContextKeyOutlines = 4;
constexpr int kRoofSlabContextKeyWallPieces = 16;

using Edge = RoofSlabContext::OutlineEdge;
using Outline = RoofSlabContext::MemberOutline;
using Strip = RoofSlabContext::SpanStrip;
using Group = RoofSlabContext::MemberGroup;

// A zero vector comes back as zero, so its dot products are 0 and SimplifyRegion does not take it
// for a straight edge.
sys::Point2d Unit(const sys::Point2d& v) {
    const double length = std::hypot(v.x, v.y);
    return length > 0 ? sys::Point2d(v.x / length, v.y / length) : sys::Point2d(0, 0);
}

// The crossing of the line through a and b with the line through c and d, if they cross.
bool LineCrossing(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d,
                  sys::Point2d* out) {
    // Both lines are endless: t isn't held to 0..1, so the crossing may lie outside a-b and c-d.
    // For (0,0)-(10,0) and (5,-5)-(5,5) the denominator is 100 and t is 0.5, which gives (5,0).
    // For parallel lines *out is left untouched.
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-9) return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    *out = sys::Point2d(a.x + t * rx, a.y + t * ry);
    return true;
}

// Turns plan paths into faces by solving the plane through origin for z at each point. With the
// normal (0, -0.6, 0.8), an origin at height 3000 and a point 400 further along y, z is (240 +
// 2400) / 0.8 = 3300. A vertical plane has no single height over a plan point, so normal.z = 0
// takes flatHeight, as flat faces do.
void AppendFaces(const ClipperLib::Paths& paths, const sys::Point3d& normal, const sys::Point3d& origin,
                 bool flat, double flatHeight, std::vector<SlopedFace>* faces) {
    for (const ClipperLib::Path& path : paths) {
        if (path.size() < 3) continue;
        SlopedFace face;
        face.normal = normal;
        for (const sys::Point2d& p : FromClipperPath(path, kScale)) {
            double z = flatHeight;
            if (!flat && normal.z != 0)
                z = -(normal.x * (p.x - origin.x) + normal.y * (p.y - origin.y) - normal.z * origin.z) / normal.z;
            face.polygon.emplace_back(p.x, p.y, z);
        }
        faces->push_back(std::move(face));
    }
}

} // namespace

// The plan and its box serve the clipping, while the corners keep the heights. The corners are
// moved last, since the plan is read from them.
void RoofSlabContext::AddRoof(const sys::Point3d& normal, std::vector<sys::Point3d> corners) {
    RoofPlane roof;
    roof.normal = normal;
    for (const sys::Point3d& c : corners)
        roof.plan.emplace_back(c.x, c.y);
    roof.box = BoxOf(roof.plan);
    roof.corners = std::move(corners);
    roofs.push_back(std::move(roof));
}

// Zero in the formwork edition, which turns notch removal off in SplitUnderRoofs.
int ColumnNotchLength() {
    if (InFormworkEdition()) return 0;
    return ModuleRoofSlabSettings().project.ignoreColumnFootLength;
}

RoofSlabContext CollectFloorRoofs(sys::Transaction* transaction, int layer) {
    RoofSlabContext context;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return context;
    const std::uint64_t floor = database->CurrentFloorId();
    context.topElevation = FloorElevation(floor);
    static constexpr std::array<const char*, 1> kNames = {"ZrdRoof"};
    ClassNameList list(kNames.data(), kNames.size());
    std::vector<sys::Entity*> found;
    CollectEntitiesByClass(false, list, transaction, &found, nullptr, floor);
    for (sys::Entity* entity : found) {
        if (entity == nullptr || !entity->IsKindOf(&ZrdRoof::ClassDesc)) continue;
        // Layer 0 takes roofs of any layer.
        if (layer != 0 && entity->Layer() != layer) continue;
        std::vector<sys::Point3d> corners;
        sys::Point3d normal;
        static_cast<const ZrdRoof*>(entity)->GetFloorPointsAndNormal(&corners, &normal);
        if (corners.size() >= 3) context.AddRoof(normal, std::move(corners));
    }
    return context;
}

// Drops doubled points, then points on a straight run, in place. It may leave fewer than three
// points, so callers have to check the size afterwards.
void SimplifyRegion(std::vector<sys::Point2d>* polygon) {
    std::vector<sys::Point2d>& p = *polygon;
    for (std::size_t i = 0; i < p.size() && p.size() > 1;) {
        const sys::Point2d& next = p[(i + 1) % p.size()];
        // The earlier of two near points goes and i stays, so its successor is tested next; a
        // chain of near points shrinks to its last one.
        if (std::abs(p[i].x - next.x) < kNear && std::abs(p[i].y - next.y) < kNear)
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (p.size() < 3) return;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3;) {
        const std::size_t q = (i + 1) % p.size();
        const std::size_t r = (i + 2) % p.size();
        const sys::Point2d a = Unit(p[q] - p[i]);
        const sys::Point2d b = Unit(p[r] - p[q]);
        // The dot product of unit vectors is the cosine of the turn. (0,0), (500,0), (1000,0)
        // gives 1, so the middle point goes; a spike that runs back on itself gives -1 and stays.
        // After a removal the same point is tested again, as the longer edge may run straight on
        // into the next one too.
        if (a.x * b.x + a.y * b.y > kStraight) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(q));
            if (q < i) --i; // the removed point was before i (wrapped)
        } else {
            ++i;
        }
    }
}

// Fills notches cut from a corner: the points joined by two short edges give way to the crossing
// of the edges on either side. With length 400, the run (0,1000), (0,300), (300,300), (300,0),
// (1000,0) gets the crossing (0,0) for its second and third points; SimplifyRegion then drops the
// double and also (300,0), which now lies on a straight line.
void RemoveColumnNotches(std::vector<sys::Point2d>* polygon, int length) {
    std::vector<sys::Point2d>& p = *polygon;
    if (length <= 0) return;
    // Five points are needed for the indices i - 2 to i + 2 to be distinct.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(p.size()) - 1; i >= 0 && p.size() > 4; --i) {
        const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(p.size());
        if (i >= n) continue;
        // Wraps an index round the ring; the added n brings negative remainders back into range,
        // so with six points -2 gives 4.
        const auto at = [&](std::ptrdiff_t k) -> sys::Point2d& { return p[static_cast<std::size_t>(((k % n) + n) % n)]; };
        sys::Point2d& c = at(i);
        sys::Point2d& s = at(i + 1);
        sys::Point2d& b = at(i - 1);
        if (std::hypot(s.x - c.x, s.y - c.y) - length < 1 && std::hypot(c.x - b.x, c.y - b.y) - length < 1) {
            sys::Point2d crossing;
            if (LineCrossing(s, at(i + 2), b, at(i - 2), &crossing)) {
                b = crossing;
                c = crossing;
                // The point before was moved as well, so it is not tested as the middle of another
                // notch.
                --i;
            }
        }
    }
    SimplifyRegion(polygon);
}

// Tidies the polygon in place, so the caller's copy changes, and leaves faces empty when fewer
// than three points remain. Pieces under roofs come first in faces, the flat rest last.
void RoofSlabContext::SplitUnderRoofs(std::vector<sys::Point2d>* polygon, std::vector<SlopedFace>* faces,
                                      int notchLength) const {
    faces->clear();
    SimplifyRegion(polygon);
    if (polygon->size() >= 3 && notchLength > 0) RemoveColumnNotches(polygon, notchLength);
    if (polygon->size() < 3) return;
    const ClipperLib::Path subject = ToClipperPath(*polygon, kScale);
    const sys::Bound2d box = BoxOf(*polygon);
    struct Piece {
        const RoofPlane* roof;
        ClipperLib::Paths paths;
    };
    // Each roof cuts the whole region, not what earlier roofs left, so two roofs that overlap in
    // plan both get a face there. The pieces point into roofs, which this const method does not
    // change.
    std::vector<Piece> pieces;
    for (const RoofPlane& roof : roofs) {
        if (!BoxesMeet(roof.box, box)) continue;
        ClipperLib::Clipper clipper;
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(ToClipperPath(roof.plan, kScale), ClipperLib::ptClip, true);
        ClipperLib::Paths result;
        if (clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd) &&
            !result.empty())
            pieces.push_back({&roof, std::move(result)});
    }
    // Starts as the whole region and loses the pieces one after another; a cut that fails leaves
    // it as it was.
    ClipperLib::Paths rest{subject};
    for (const Piece& piece : pieces) {
        AppendFaces(piece.paths, piece.roof->normal, piece.roof->corners.front(), false, 0, faces);
        ClipperLib::Clipper clipper;
        clipper.AddPaths(rest, ClipperLib::ptSubject, true);
        clipper.AddPaths(piece.paths, ClipperLib::ptClip, true);
        ClipperLib::Paths remainder;
        if (clipper.Execute(ClipperLib::ctDifference, remainder, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            rest = std::move(remainder);
    }
    AppendFaces(rest, sys::Point3d(0, 0, 1), sys::Point3d(), true, topElevation, faces);
}

// Box, direction and length are worked out once, so an edge has to be rebuilt when an end moves.
// The length is held to INT_MAX before the cast, as converting a larger double to int is
// undefined.
RoofSlabContext::OutlineEdge::OutlineEdge(const sys::Point2d& from, const sys::Point2d& to, int index)
    : start(from), end(to), box(from, to), direction((to - from).Normalized()),
      length(static_cast<int>(std::min((to - from).Length(), static_cast<double>(INT_MAX)))), startIndex(index) {}

void RoofSlabContext::MemberOutline::UpdateBox() {
    box = BoxOf(points);
}

// The closing edge comes first, from the last point to point 0. An edge starts at
// points[startIndex] and ends at points[(startIndex + 1) % n], which MoveEdgeEnd relies on to find
// the point it moves.
void RoofSlabContext::MemberOutline::BuildClosedEdges() {
    edges.clear();
    const std::size_t n = points.size();
    if (n < 2) return;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t previous = (k + n - 1) % n;
        edges.emplace_back(points[previous], points[k], static_cast<int>(previous));
    }
}

// An open line: n points give n - 1 edges and no closing one. Comparing k + 1 with the size also
// works for an empty list, where size - 1 would wrap.
void RoofSlabContext::SpanStrip::BuildAxisEdges() {
    edges.clear();
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        edges.emplace_back(points[k], points[k + 1], static_cast<int>(k));
}

namespace {

// Also true when both are 0, for a segment lying on the line itself. Callers thus go on only when
// b and c differ, and b / (b - c) can't divide by zero. One end on the line counts as reaching it.
bool StrictlyOneSide(double b, double c) {
    return (b > 0 && c > 0) || (b < 0 && c < 0) || (b == 0 && c == 0);
}

// Moves one end of edge e of the outline onto the line of f: only an end within 6 of f's line,
// and only when f reaches across e's line.
bool MoveEdgeEnd(Outline& outline, const Edge& e, const Edge& f, bool atStart) {
    const sys::Point2d p = atStart ? e.start : e.end;
    if (std::abs((p - f.start).Dot(f.direction.Perpendicular())) > kSnap) return false;
    const sys::Point2d across = e.direction.Perpendicular();
    const double b = (f.start - e.start).Dot(across);
    const double c = (f.end - e.start).Dot(across);
    if (StrictlyOneSide(b, c)) return false;
    // b and c are signed distances of f's ends from e's line, so b / (b - c) is the share of f up
    // to the crossing: 30 and -10 give 0.75.
    sys::Point2d crossing = f.start + (f.end - f.start) * (b / (b - c));
    const sys::Point2d middle = (e.start + e.end) * 0.5;
    // The extra length points away from e's middle, which is outwards at either end.
    crossing = crossing + e.direction * ((crossing - middle).Dot(e.direction) >= 0 ? kPastFace : -kPastFace);
    const std::size_t n = outline.points.size();
    const std::size_t index = atStart ? static_cast<std::size_t>(e.startIndex)
                                      : (static_cast<std::size_t>(e.startIndex) + 1) % n;
    // The move goes to the points alone; the edges keep their earlier ends, and later pairs are
    // measured from those.
    if (index < n) outline.points[index] = crossing;
    return true;
}

// The axis segment at the strip's start or end, and the ray leaving the strip there.
Edge& EndSegment(Strip& strip, bool atStart) {
    // The strip must have an edge; JoinBeamEnds skips strips without one.
    return atStart ? strip.edges.front() : strip.edges.back();
}

void RayOf(const Edge& segment, bool atStart, sys::Point2d* origin, sys::Point2d* direction) {
    *origin = atStart ? segment.start : segment.end;
    *direction = atStart ? segment.direction * -1.0 : segment.direction;
}

// Replaces edge and point together, so that axis and edges agree and the next test of this end
// starts from its new place.
void SetAxisEnd(Strip& strip, bool atStart, const sys::Point2d& point) {
    Edge& segment = EndSegment(strip, atStart);
    if (atStart) {
        segment = Edge(point, segment.end, segment.startIndex);
        strip.points.front() = point;
    } else {
        segment = Edge(segment.start, point, segment.startIndex);
        strip.points.back() = point;
    }
}

// Moves a beam's end onto the outline edges close to it, one after another, each time from where
// the last move left it. The crossing is taken on the full line of the axis, so an end that
// already runs past the edge is pulled back as well.
void ExtendOntoOutline(Strip& strip, const Outline& outline, bool atStart) {
    for (const Edge& r : outline.edges) {
        const Edge& segment = EndSegment(strip, atStart);
        if (!segment.box.IntersectsWithin(r.box, kWallReach)) continue;
        sys::Point2d origin;
        sys::Point2d direction;
        RayOf(segment, atStart, &origin, &direction);
        const double along = (origin - r.start).Dot(r.direction);
        // The end must stand beside the edge, between the edge's two ends.
        if (along < 0 || along > r.length) continue;
        if (std::abs((origin - r.start).Dot(r.direction.Perpendicular())) > kWallReach) continue;
        const sys::Point2d across = direction.Perpendicular();
        const double b = (r.start - origin).Dot(across);
        const double c = (r.end - origin).Dot(across);
        if (StrictlyOneSide(b, c)) continue;
        const sys::Point2d crossing = r.start + (r.end - r.start) * (b / (b - c));
        SetAxisEnd(strip, atStart, crossing + direction * kPastFace);
    }
}

// Works like ExtendOntoOutline, but the other beam is still an axis here, so its face is found by
// shifting that axis half the width towards the strip's end.
void ExtendOntoBeam(Strip& strip, const Strip& other, double reach, bool atStart) {
    for (const Edge& q : other.edges) {
        const Edge& segment = EndSegment(strip, atStart);
        if (!segment.box.IntersectsWithin(q.box, reach)) continue;
        sys::Point2d origin;
        sys::Point2d direction;
        RayOf(segment, atStart, &origin, &direction);
        const double along = (origin - q.start).Dot(q.direction);
        if (along < 0 || along > q.length) continue;
        const double side = (origin - q.start).Dot(q.direction.Perpendicular());
        if (std::abs(side) > reach) continue;
        // The sign of side picks the face on the end's own side. For a beam 200 wide met square by
        // an end at -130 the shift is -100; the end moves to -100 and then 2 further in, to -98.
        const sys::Point2d shift = q.direction.Perpendicular() * ((side < 0 ? -0.5 : 0.5) * other.width);
        sys::Point2d crossing;
        if (!LineCrossing(origin, origin + direction, q.start + shift, q.end + shift, &crossing)) continue;
        SetAxisEnd(strip, atStart, crossing + direction * kPastFace);
    }
}

// Numbers outlines and beams as one sequence, outlines first: with three outlines, index 4 is
// beams[1]. The pointer leads into the vector, so nothing may be added to either list while it is
// held.
Outline* MemberAt(RoofSlabContext* context, int index) {
    const int outlines = static_cast<int>(context->outlines.size());
    if (index < outlines) return &context->outlines[static_cast<std::size_t>(index)];
    return &context->beams[static_cast<std::size_t>(index - outlines)];
}

void AddOutline(RoofSlabContext* context, const std::vector<sys::PolyVertex>& polyline) {
    Outline outline;
    outline.points = VertexPoints(polyline);
    if (outline.points.size() < 3) return;
    outline.UpdateBox();
    // With a given region, outlines clear of it are dropped; without one, the region grows to take
    // them in while regionEmpty stays true.
    if (!context->regionEmpty && !outline.box.Intersects(context->region)) return;
    if (context->regionEmpty) context->region.ExtendBox(outline.box);
    context->outlines.push_back(std::move(outline));
}

} // namespace

// Puts corners that nearly meet on exactly the same point, so that no thin gap stays open between
// the outlines: (1003,2) beside (1000,0) becomes (1000,0). Pairs are visited both ways round, and
// the outline with the lower index draws the other's corners first.
void SnapOutlineCorners(RoofSlabContext* context) {
    std::vector<Outline>& outlines = context->outlines;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = 0; j < outlines.size(); ++j) {
            if (j == i || !outlines[i].box.IntersectsWithin(outlines[j].box, kBoxesMeet)) continue;
            for (sys::Point2d& q : outlines[j].points) {
                for (const sys::Point2d& p : outlines[i].points) {
                    if (std::abs(q.x - p.x) < kSnap && std::abs(q.y - p.y) < kSnap) {
                        q = p;
                        break;
                    }
                }
            }
        }
    }
    // Edges only once every corner has moved, so that no outline keeps edges of points a
    // later outline moved.
    for (Outline& outline : outlines)
        outline.BuildClosedEdges();
}

void ExtendOutlineEdges(RoofSlabContext* context) {
    std::vector<Outline>& outlines = context->outlines;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = 0; j < outlines.size(); ++j) {
            if (j == i || !outlines[i].box.IntersectsWithin(outlines[j].box, kBoxesMeet)) continue;
            for (const Edge& e : outlines[i].edges) {
                for (const Edge& f : outlines[j].edges) {
                    if (!e.box.IntersectsWithin(f.box, kEdgeBoxesMeet) ||
                        std::abs(e.direction.Dot(f.direction)) > kParallel)
                        continue;
                    // The end is tried only if the start did not move, so a pair of edges moves at
                    // most one end of e.
                    if (!MoveEdgeEnd(outlines[i], e, f, true)) MoveEdgeEnd(outlines[i], e, f, false);
                }
            }
        }
    }
}

// Needs points and edges to be the beams' axes, so it must run before BuildBeamOutlines. Outlines
// are handled before other beams, and a beam later in the list meets the already moved axes of
// earlier ones.
void JoinBeamEnds(RoofSlabContext* context) {
    std::vector<Strip>& beams = context->beams;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        Strip& strip = beams[i];
        if (strip.edges.empty()) continue;
        for (const Outline& outline : context->outlines) {
            if (!strip.box.Intersects(outline.box)) continue;
            ExtendOntoOutline(strip, outline, true);
            ExtendOntoOutline(strip, outline, false);
        }
        for (std::size_t j = 0; j < beams.size(); ++j) {
            const Strip& other = beams[j];
            // Measured from the other beam's axis, so half its width is added: a width of 200
            // gives 151.
            const double reach = static_cast<int>(other.width / 2.0 + kBeamReach);
            if (j == i || !strip.box.IntersectsWithin(other.box, reach)) continue;
            ExtendOntoBeam(strip, other, reach, true);
            ExtendOntoBeam(strip, other, reach, false);
        }
    }
}

// Replaces each axis by a closed ring, one side forwards and then the other side backwards. From
// here on points, edges and box describe the outline, and a second call would offset the ring
// instead of the axis.
void BuildBeamOutlines(RoofSlabContext* context) {
    for (Strip& strip : context->beams) {
        if (strip.points.size() < 2) continue;
        std::vector<sys::Point2d> right;
        std::vector<sys::Point2d> left;
        OffsetPolyline(strip.points, strip.width / 2.0, right);
        OffsetPolyline(strip.points, -strip.width / 2.0, left);
        right.insert(right.end(), left.rbegin(), left.rend());
        strip.points = std::move(right);
        strip.UpdateBox();
        if (context->regionEmpty) context->region.ExtendBox(strip.box);
        strip.BuildClosedEdges();
    }
}

// Splits the members into sets whose boxes meet, directly or through others: if A meets B and B
// meets C, all three form one group. The visited flags stay set, so without a given region a
// second call on the same context returns no groups.
std::vector<RoofSlabContext::MemberGroup> GroupMembers(RoofSlabContext* context) {
    std::vector<Group> groups;
    const int count = static_cast<int>(context->outlines.size() + context->beams.size());
    // A given region makes one group of all members, with the region as its box; with no members
    // in it, the region later becomes a single panel.
    if (!context->regionEmpty) {
        Group all;
        for (int k = 0; k < count; ++k)
            all.members.push_back(MemberAt(context, k));
        all.box = context->region;
        groups.push_back(std::move(all));
        return groups;
    }
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            Outline* first = MemberAt(context, a);
            Outline* second = MemberAt(context, b);
            if (!first->box.Intersects(second->box)) continue;
            first->neighbours.push_back(b);
            second->neighbours.push_back(a);
        }
    }
    for (int start = 0; start < count; ++start) {
        if (MemberAt(context, start)->visited) continue;
        Group group;
        std::vector<int> pending{start};
        MemberAt(context, start)->visited = true;
        while (!pending.empty()) {
            Outline* member = MemberAt(context, pending.back());
            pending.pop_back();
            group.members.push_back(member);
            group.box.ExtendBox(member->box);
            for (int next : member->neighbours) {
                Outline* neighbour = MemberAt(context, next);
                if (neighbour->visited) continue;
                // Marked when queued, not when taken out, so a member reached through two
                // neighbours enters the group once.
                neighbour->visited = true;
                pending.push_back(next);
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Starts from the group's box and cuts the members out one by one; what is left are the panels. A
// failed cut leaves the remainder as it was.
void FindPanels(RoofSlabContext* context, const std::vector<RoofSlabContext::MemberGroup>& groups) {
    for (const Group& group : groups) {
        if (group.box.IsEmpty()) continue;
        const sys::Bound2d& b = group.box;
        // Pulled in by 0.5, so that the border does not run along the members' outer faces, which
        // touch the box when it was built from them.
        ClipperLib::Paths subject{ToClipperPath({{b.min.x + kPanelInset, b.min.y + kPanelInset},
                                                 {b.max.x - kPanelInset, b.min.y + kPanelInset},
                                                 {b.max.x - kPanelInset, b.max.y - kPanelInset},
                                                 {b.min.x + kPanelInset, b.max.y - kPanelInset}},
                                                kScale)};
        for (const Outline* member : group.members) {
            if (member->points.size() < 3) continue;
            ClipperLib::Clipper clipper;
            clipper.AddPaths(subject, ClipperLib::ptSubject, true);
            clipper.AddPath(ToClipperPath(member->points, kScale), ClipperLib::ptClip, true);
            ClipperLib::Paths result;
            if (clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
                subject = std::move(result);
        }
        for (const ClipperLib::Path& path : subject) {
            // Dividing by the scale squared turns the area into square millimetres. Clipper's area
            // is signed and negative for holes, so the limit drops those together with slivers of
            // up to 100.
            if (ClipperLib::Area(path) / (kScale * kScale) > kMinPanelArea)
                context->panels.push_back(FromClipperPath(path, kScale));
        }
    }
}

RoofSlabContext BuildRoofSlabContext(sys::Transaction* transaction, const sys::Bound2d& area, int layer,
                                     bool withPanels) {
    RoofSlabContext context;
    context.region = area;
    // Kept apart from the region itself, which grows in AddOutline and BuildBeamOutlines and would
    // stop being empty after the first member.
    context.regionEmpty = area.IsEmpty();
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return context;
    const std::uint64_t floor = database->CurrentFloorId();
    context.topElevation = FloorElevation(floor);
    static constexpr std::array<const char*, 6> kNames = {"ZrdRoof",     "ZrdFoucs",   "CQiangGouJian",
                                                          "CZhuGouJian", "CGGQiangGj", "ErCiCGGQiangGj"};
    std::vector<sys::Entity*> found;
    CollectEntitiesByClass(false, ClassNameList(kNames.data(), kNames.size()), transaction, &found, nullptr, floor);
    for (sys::Entity* entity : found) {
        if (entity == nullptr) continue;
        const char* name = entity->ClassName();
        // The layer counts for ZrdRoof and ZrdFoucs; the other classes are taken from all layers.
        const bool onLayer = layer == 0 || entity->Layer() == layer;
        if (std::strcmp(name, "ZrdRoof") == 0) {
            if (!onLayer || !entity->IsKindOf(&ZrdRoof::ClassDesc)) continue;
            std::vector<sys::Point3d> corners;
            sys::Point3d normal;
            static_cast<const ZrdRoof*>(entity)->GetFloorPointsAndNormal(&corners, &normal);
            // Roofs are not tested against the region here; SplitUnderRoofs compares boxes itself.
            if (corners.size() >= 3) context.AddRoof(normal, std::move(corners));
        } else if (std::strcmp(name, "ZrdFoucs") == 0) {
            std::vector<BeamSpanBox> spans;
            if (!onLayer || !entity->GetProperty(kBeamSpanBoxes, &spans)) continue;
            for (BeamSpanBox& span : spans) {
                if (span.points.size() < 2) continue;
                if (!context.regionEmpty && !span.box.Intersects(context.region)) continue;
                Strip strip;
                strip.points = std::move(span.points);
                strip.width = span.width;
                strip.box = span.box;
                strip.BuildAxisEdges();
                context.beams.push_back(std::move(strip));
            }
        } else {
            std::vector<std::vector<sys::PolyVertex>> polylines;
            const int key = std::strcmp(name, "CQiangGouJian") == 0 ? kRoofSlabContextKeyWallPieces
                                                                    : kRoofSlabContextKeyOutlines;
            if (!entity->GetProperty(key, &polylines)) continue;
            for (const auto& polyline : polylines)
                AddOutline(&context, polyline);
        }
    }
    // SnapOutlineCorners comes first because it builds the outline edges that the next two steps
    // read. Without panels the beams stay axes in the returned context.
    SnapOutlineCorners(&context);
    ExtendOutlineEdges(&context);
    JoinBeamEnds(&context);
    if (withPanels) {
        BuildBeamOutlines(&context);
        // The groups hold pointers into the context, so they are used up here, before it is
        // returned.
        FindPanels(&context, GroupMembers(&context));
    }
    return context;
}

} // namespace korvath
