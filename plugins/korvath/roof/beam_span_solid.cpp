/*
 * Builds the plan-based faces of a beam span that runs under roofs. The top comes from clipping
 * the span's plan quad against the roof outlines: covered parts are lifted by their roof, and the
 * rest takes its heights from lifted corners or the edge lines. The top work reads the edges of
 * groups[0] and appends to span.faces, while strips go into each group's own faces. Edges
 * therefore need their final heights before the top is built.
 */
#include "plugins/korvath/roof/beam_span_solid.h"

#include "plugins/korvath/common/clipper_path.h"
#include "tolvek/sys/geometry/plan_points.h"
#include <cmath>
#include <utility>

#include <polyclipping/clipper.hpp>

#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

namespace {

// Plan coordinates to the clipper's integers, to the hundredth of a millimetre.
constexpr double kScale = 100.0;
// Corners and edge-line points closer than this on both axes give their heights.
constexpr double kSameCorner = 2.0;
// A point of the edge line this close on both axes gives its own height, ahead of the rule for
// points between two ends.
constexpr double kSameEnd = 5.0;

// Paths are closed and filled even-odd, so the turning direction of an outline does not matter. A
// failed run returns no paths, which callers cannot tell from an empty result.
ClipperLib::Paths Clip(const ClipperLib::Paths& subject, const ClipperLib::Path& clip, ClipperLib::ClipType type) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    if (!clipper.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) return {};
    return result;
}

// The height of an edge line at a point on it: that of a segment end within 5, or of the
// segment's first point when the point lies between its ends along e (no interpolation).
bool HeightFromEdgeLine(const std::vector<sys::Point3d>& line, const sys::Point2d& point, const sys::Point2d& e,
                        double* z) {
    if (line.empty()) return false;
    const sys::Point2d o = PlanPoint(line.front());
    const sys::Point2d off = point.Subtract(o);
    // With e of unit length the cross product is the distance from the line through the first
    // point along e; more than 2 off is not on this edge.
    if (std::abs(off.x * e.y - off.y * e.x) > 2.0) return false;
    const double at = off.Dot(e);
    for (std::size_t i = 1; i < line.size(); ++i) {
        for (const sys::Point3d* end : {&line[i - 1], &line[i]})
            if (std::abs(end->x - point.x) <= kSameEnd && std::abs(end->y - point.y) <= kSameEnd) {
                *z = end->z;
                return true;
            }
        const double a = PlanPoint(line[i - 1]).Subtract(o).Dot(e);
        const double b = PlanPoint(line[i]).Subtract(o).Dot(e);
        // min and max let the line run with or against e. For points at 0 and 1000 with heights
        // 3000 and 3500, a point at 400 gets 3000.
        if (std::min(a, b) < at && at < std::max(a, b)) {
            *z = line[i - 1].z;
            return true;
        }
    }
    // The height is left untouched here, so the caller's starting value survives a miss.
    return false;
}

// Compares the two edge lines coordinate by coordinate without tolerance; the group's centre line
// and faces do not count.
bool SameLines(const SpanLineGroup& a, const SpanLineGroup& b) {
    const auto same = [](const std::vector<sys::Point3d>& l, const std::vector<sys::Point3d>& r) {
        if (l.size() != r.size()) return false;
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].x != r[i].x || l[i].y != r[i].y || l[i].z != r[i].z) return false;
        return true;
    };
    return same(a.edge1, b.edge1) && same(a.edge2, b.edge2);
}

} // namespace

// Faces are compared in order, so the same faces in another order make the spans unequal.
bool BeamSpanSolid::Equals(const BeamSpanSolid& other) const {
    if (faces.size() != other.faces.size()) return false;
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (!(faces[i] == other.faces[i])) return false;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (!SameLines(groups[i], other.groups[i])) return false;
    return true;
}

// The caller's flags come from the first group alone; what the other two report goes into locals
// and is dropped.
void DrapeSpanOverRoofs(BeamSpanSolid& span, std::vector<PlaneFace>& roofs, int* flags) {
    span.groups[0].DrapeOverRoofs(roofs, flags);
    int second = 0;
    int third = 0;
    span.groups[1].DrapeOverRoofs(roofs, &second);
    span.groups[2].DrapeOverRoofs(roofs, &third);
}

// Takes the two outermost points of both edges at the chosen end, out along edge2 and back along
// edge1 so that the outline does not cross itself. Edges of two points give the same face for both
// ends. Shorter ones give an empty face, which LiftSpanEdgesToPlane ignores.
PlaneFace SpanEndPlane(const BeamSpanSolid& span, bool atStart) {
    const std::vector<sys::Point3d>& a = span.groups[0].edge1;
    const std::vector<sys::Point3d>& b = span.groups[0].edge2;
    if (a.size() < 2 || b.size() < 2) return PlaneFace();
    if (atStart) return PlaneFace({b[0], b[1], a[1], a[0]});
    return PlaneFace({b[b.size() - 2], b.back(), a.back(), a[a.size() - 2]});
}

void LiftSpanEdgesToPlane(BeamSpanSolid& span, const PlaneFace& plane) {
    if (plane.corners.empty()) return;
    for (std::vector<sys::Point3d>* line : {&span.groups[0].edge2, &span.groups[0].edge1})
        for (sys::Point3d& p : *line) plane.PlaneHeightAt(p);
}

void BuildSpanTopFaces(BeamSpanSolid& span, std::vector<PlaneFace>& roofs) {
    const SpanLineGroup& top = span.groups[0];
    if (top.edge1.size() < 2 || top.edge2.size() < 2) return;
    // Uses just the end points of the edges, so bends between them do not show in the quad.
    const std::vector<sys::Point2d> quad{PlanPoint(top.edge2.front()), PlanPoint(top.edge2.back()),
                                         PlanPoint(top.edge1.back()), PlanPoint(top.edge1.front())};
    sys::Bound2d box;
    for (const sys::Point2d& p : quad) box.Extend(p);
    struct Covered {
        PlaneFace* roof;
        ClipperLib::Paths parts;
    };
    std::vector<Covered> covered;
    const ClipperLib::Paths subject{ToClipperPath(quad, kScale)};
    for (PlaneFace& roof : roofs) {
        if (!roof.box.Intersects(box)) continue;
        // Cut against the whole quad and not against what earlier roofs left, so two roofs that
        // overlap in plan both get a face there.
        ClipperLib::Paths parts =
            Clip(subject, ToClipperPath(roof.PlanOutline(), kScale), ClipperLib::ctIntersection);
        // Keeps a pointer into roofs, which must not grow while covered is in use.
        if (!parts.empty()) covered.push_back({&roof, std::move(parts)});
    }
    ClipperLib::Paths remainder = subject;
    for (Covered& c : covered) {
        for (const ClipperLib::Path& part : c.parts)
            c.roof->AddLiftedFace(FromClipperPath(part, kScale), &span.faces);
        // Takes the roof off the uncovered rest: a roof over the first 4000 of a 6000 long quad
        // leaves a piece 2000 long.
        remainder = Clip(remainder, ToClipperPath(c.roof->PlanOutline(), kScale), ClipperLib::ctDifference);
    }
    // Fixes the count before the loop appends, so faces made from the remainder do not pass
    // heights to one another.
    const std::size_t lifted = span.faces.size();
    const sys::Point2d e = PlanPoint(top.edge1.back()).Subtract(PlanPoint(top.edge1.front())).Normalized();
    for (const ClipperLib::Path& part : remainder) {
        std::vector<sys::Point3d> corners;
        for (const sys::Point2d& p : FromClipperPath(part, kScale)) {
            // A corner that matches no lifted corner and no edge line keeps this value.
            double z = kNoHeight;
            bool found = false;
            for (std::size_t f = 0; f < lifted; ++f)
                for (const sys::Point3d& c : span.faces[f].corners)
                    if (std::abs(c.x - p.x) <= kSameCorner && std::abs(c.y - p.y) <= kSameCorner) {
                        // The search goes on after a match, so the last matching corner decides.
                        z = c.z;
                        found = true;
                    }
            if (!found && !HeightFromEdgeLine(top.edge1, p, e, &z)) HeightFromEdgeLine(top.edge2, p, e, &z);
            corners.emplace_back(p.x, p.y, z);
        }
        if (corners.size() >= 3) span.faces.emplace_back(std::move(corners));
    }
}

// Gives each group with a two-point centre line one strip of the span's width. Old strips are
// cleared first, so the call can be repeated; a group with any other number of points ends up with
// none.
void BuildSpanStripFaces(BeamSpanSolid& span) {
    const double half = SpanHalfWidth(span.width);
    for (SpanLineGroup& group : span.groups) {
        group.faces.clear();
        if (group.centre.size() != 2) continue;
        const sys::Point3d& a = group.centre[0];
        const sys::Point3d& b = group.centre[1];
        const sys::Point2d d = PlanPoint(b).Subtract(PlanPoint(a));
        // Points that coincide in plan leave no direction to offset the sides across.
        if (d.Length() <= 0.0) continue;
        const sys::Point2d left = d.Normalized().Perpendicular().Multiply(half);
        group.faces.emplace_back(std::vector<sys::Point3d>{{a.x - left.x, a.y - left.y, a.z},
                                                           {b.x - left.x, b.y - left.y, b.z},
                                                           {b.x + left.x, b.y + left.y, b.z},
                                                           {a.x + left.x, a.y + left.y, a.z}});
    }
}

// Unlike the strips, this makes a quad for each centre-line segment and adds it to the caller's
// list without clearing it. Segments of no plan length are skipped, so a quad's index need not
// match its segment's.
void CollectSpanQuads(const BeamSpanSolid& span, std::vector<PlaneFace>* out) {
    if (out == nullptr) return;
    const double half = SpanHalfWidth(span.width);
    // The second group comes first in the output, then the first and the third; code that reads
    // the quads by position depends on this order.
    for (std::size_t g : {std::size_t{1}, std::size_t{0}, std::size_t{2}}) {
        const std::vector<sys::Point3d>& c = span.groups[g].centre;
        for (std::size_t i = 1; i < c.size(); ++i) {
            const sys::Point2d d = PlanPoint(c[i]).Subtract(PlanPoint(c[i - 1]));
            if (d.Length() <= 0.0) continue;
            const sys::Point2d n = d.Normalized().Perpendicular().Multiply(half);
            const sys::Point3d& a = c[i - 1];
            const sys::Point3d& b = c[i];
            out->emplace_back(std::vector<sys::Point3d>{{a.x - n.x, a.y - n.y, a.z},
                                                        {b.x - n.x, b.y - n.y, b.z},
                                                        {b.x + n.x, b.y + n.y, b.z},
                                                        {a.x + n.x, a.y + n.y, a.z}});
        }
    }
}

} // namespace korvath
