/*
 * Turns drawn strokes or circles into outlines of a detail. For strokes, the segments are moved by
 * the drawing offset, stripped of duplicates, searched for closed loops, and the loops are offered
 * to the outline builder in order of preference until one is accepted. Circles and two-arc
 * polylines skip the search: they are rewritten as a single half-circle edge and offered directly.
 * In both paths the builder decides by returning null or an outline, which is then moved into the
 * detail.
 */
#include "plugins/pellimor/library/outline_from_strokes.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/geometry/arc_tudu.h"
#include "plugins/pellimor/library/closed_polylines.h"
#include "plugins/pellimor/library/edge_loops.h"
#include "plugins/pellimor/library/loop_outlines.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// A bulge is the tangent of a quarter of the arc's angle, so a half circle has tan 45° = 1.
constexpr double kHalfCircleBulge = 1.0;
constexpr double kBulgeTolerance = 0.01;

struct FoundLoop {
    std::vector<StrokeSegment> segments;
    LoopBox box;
};

// The box starts inverted, maxima at minus infinity and minima at plus infinity, so any real
// coordinate compared with them wins.
LoopBox BoxOf(const std::vector<StrokeSegment>& loop) {
    const double inf = std::numeric_limits<double>::infinity();
    LoopBox box{-inf, -inf, inf, inf};
    EdgeLoopBounds(loop, box.maxX, box.maxY, box.minX, box.minY);
    return box;
}

bool Is(const sys::CadEntity& entity, const char* tag) {
    return std::strcmp(entity.TypeTag(), tag) == 0;
}

} // namespace

// With a tolerance of 3 and b spanning 0 to 400 both ways, a c spanning -50 to 450 encloses b and
// is refused, while a c spanning 100 to 300 replaces it. Equal boxes count as enclosing, so the
// loop already preferred stays. Of two loops lying upper left and lower right of each other
// neither replaces the other, so the earlier one stays there too.
bool PrefersLoop(const LoopBox& c, const LoopBox& b) {
    const double t = CurrentRecognitionTolerances().PointTolerance;
    const auto reachesMax = [t](double cv, double bv) { return cv - bv > t || std::fabs(cv - bv) < t; };
    const bool encloses = reachesMax(c.maxX, b.maxX) && reachesMax(c.maxY, b.maxY) && c.minX - b.minX < t &&
                          c.minY - b.minY < t;
    if (encloses) return false;
    return b.minX <= c.minX && b.minY <= c.minY;
}

bool OutlineFromStrokes(const std::vector<const sys::CadEntity*>& strokes, double scale, DaYang& detail) {
    std::vector<StrokeSegment> segments = SegmentsOfStrokes(strokes);
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    for (StrokeSegment& s : segments) {
        s.start.point = offset.TransformPoint2d(s.start.point);
        s.end.point = offset.TransformPoint2d(s.end.point);
    }
    RemoveDuplicateSegments(segments);

    std::vector<FoundLoop> loops;
    std::set<std::size_t> used;
    std::vector<StrokeSegment> loop;
    for (std::size_t k = 0; k < segments.size();) {
        // The used set bars a segment from starting a search, but FindEdgeLoop is not told of it,
        // so an edge shared by two neighbouring loops can still close the second one.
        if (used.count(k) == 0 && FindEdgeLoop(segments, static_cast<int>(k), loop)) {
            loops.push_back({loop, BoxOf(loop)});
            const std::size_t before = used.size();
            for (const StrokeSegment& s : loop)
                for (std::size_t i = 0; i < segments.size(); ++i)
                    if (SameSegment(segments[i], s)) {
                        used.insert(i);
                        break;
                    }
            // A loop whose segments all map to used ones (a near copy of a used segment
            // kept apart by a fine point tolerance) would be found again for ever.
            if (used.size() == before) used.insert(k);
            // The scan starts over, skipping used segments. It ends because each loop found adds
            // at least one index to the set, so there can be no more loops than segments.
            k = 0;
            continue;
        }
        ++k;
    }

    while (!loops.empty()) {
        std::size_t preferred = 0;
        for (std::size_t i = 1; i < loops.size(); ++i)
            if (PrefersLoop(loops[i].box, loops[preferred].box)) preferred = i;
        if (auto outline = OutlineFromEdgeLoop(loops[preferred].segments, detail, scale)) {
            detail.AddItem(std::move(outline));
            return true;
        }
        // A loop the builder refused is dropped and the preference worked out afresh among the
        // rest; when none is left the detail is unchanged.
        loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(preferred));
    }
    return false;
}

int RoundOutlineFromCircles(const std::vector<const sys::CadEntity*>& entities, double scale, DaYang& detail) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    int added = 0;
    for (const sys::CadEntity* e : entities) {
        if (e == nullptr) continue;
        std::vector<Arc_Tudu> edge;
        if (const auto* circle = Is(*e, "cile") ? dynamic_cast<const sys::CadCircle*>(e) : nullptr) {
            const sys::Point2d c = offset.TransformPoint2d(circle->Center());
            const double r = circle->Radius();
            // The circle becomes its vertical diameter with a half-circle bulge: centre (100, 200)
            // and radius 50 give an edge from (100, 150) to (100, 250). The centre goes through
            // the offset, the radius is taken as drawn.
            edge.emplace_back(sys::Point2d(c.x, c.y - r), sys::Point2d(c.x, c.y + r), kHalfCircleBulge);
        } else if (const auto* poly = Is(*e, "poly") ? dynamic_cast<const sys::CadPolyline*>(e) : nullptr;
                   poly != nullptr && poly->VertexCount() == 2) {
            const sys::PolyVertex a = poly->GetVertex(0, &offset), b = poly->GetVertex(1, &offset);
            // Both arcs must be half circles bulging to the positive side; a bulge of -1 differs
            // by 2 and is passed over.
            if (std::fabs(a.bulge - 1) > kBulgeTolerance || std::fabs(b.bulge - 1) > kBulgeTolerance) continue;
            const sys::Point2d m = sys::Point2d::MidPoint(a.point, b.point);
            // The diameter is set upright whatever its drawn direction, so both kinds of circle
            // give the same form of edge. Vertices (0, 0) and (300, 400) have the midpoint (150,
            // 200) and half length 250, giving (150, -50) to (150, 450).
            const double half = a.point.Subtract(b.point).Length() / 2;
            edge.emplace_back(sys::Point2d(m.x, m.y - half), sys::Point2d(m.x, m.y + half), kHalfCircleBulge);
        } else {
            continue;
        }
        if (auto outline = OutlineFromArcEdges(edge, detail, scale)) {
            detail.AddItem(std::move(outline));
            ++added;
        }
    }
    return added;
}

} // namespace pellimor
