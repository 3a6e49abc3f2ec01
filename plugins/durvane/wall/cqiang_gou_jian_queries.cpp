// The wall's answers to property queries by key (the records in wall_property_keys.h), which
// other modules and the wall module's own code use. Indices out of range answer false.
#include <climits>
#include <cmath>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace durvane {

namespace {

// Takes the corners only. A curved edge can bow out past them, which is why arcs go through
// ExtendByArc.
void ExtendByLoop(sys::Bound2d& box, const WallLoopVertices& loop) {
    for (const sys::PolyVertex& v : loop) box.Extend(v.point);
}

void ExtendByArc(sys::Bound2d& box, const sys::PolyVertex& a, const sys::PolyVertex& b) {
    sys::Arc2d arc;
    // The box comes from the arc itself: a chord of 2000 with bulge 0.5 rises 500 beyond the
    // chord, which its end points would not show. When no arc can be formed, the two end points
    // are used.
    if (sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) box.ExtendBox(arc.BoundingBox());
    else {
        box.Extend(a.point);
        box.Extend(b.point);
    }
}

// A bulge of up to 0.001 counts as straight, the same limit the other arc tests in these queries
// use.
bool HasArc(const WallLoopVertices& loop) {
    for (const sys::PolyVertex& v : loop)
        if (std::fabs(v.bulge) > 0.001) return true;
    return false;
}

} // namespace

// The key decides what out points to, and nothing checks it: a caller that passes the wrong type
// for a key has its memory misread. For the query records, out carries the question as well as the
// place for the answer.
bool CQiangGouJian::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    // The order is top, then bottom. kWallElevationAt answers the other way round, bottom first.
    case kWallTopBottom: {
        auto* levels = static_cast<std::int32_t*>(out);
        levels[0] = TopElevation();
        levels[1] = BottomElevation();
        return true;
    }
    case kWallLoops: {
        auto& loops = *static_cast<WallLoopList*>(out);
        loops.clear();
        for (const WallSegment& segment : segments) loops.insert(loops.end(), segment.loops.begin(), segment.loops.end());
        // The caller's list has been emptied by now, so a wall without segments leaves it empty
        // and answers false. kWallMergedLoops reports in the same way.
        return !segments.empty();
    }
    case kWallSegmentCount:
        *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(segments.size());
        return true;
    case kWallMergedLoops: {
        auto& loops = *static_cast<WallLoopList*>(out);
        loops = MergedLoops();
        return !segments.empty();
    }
    case kWallThickness:
        *static_cast<std::int32_t*>(out) = thickness;
        return true;
    case kWallTopOffset:
        *static_cast<std::int32_t*>(out) = topOffset;
        return true;
    case kWallCentreLines: {
        auto& lines = *static_cast<std::vector<sys::PolyVertex>*>(out);
        lines.clear();
        for (const WallSegment& segment : segments) {
            for (const WallLoopVertices& loop : segment.loops) {
                // Each loop gives two points, the middle of its first two vertices and the middle
                // of its last two. For a four-cornered loop these are the middles of its two ends,
                // so consecutive pairs in the result form one line. A loop of fewer than two
                // vertices has no such middles.
                if (loop.size() < 2) continue;
                lines.emplace_back(sys::Point2d::MidPoint(loop[0].point, loop[1].point), 0.0f);
                lines.emplace_back(sys::Point2d::MidPoint(loop[loop.size() - 2].point, loop.back().point), 0.0f);
            }
        }
        return true;
    }
    case kWallOpeningBoxes: {
        auto& vertices = *static_cast<std::vector<sys::PolyVertex>*>(out);
        // Segment j runs from path vertex j to j + 1, so the loop stops when either list runs out.
        // Unlike kWallCentreLines, this answer is added to what the vector already holds.
        for (std::size_t j = 0; j < segments.size() && j + 1 < path.size(); ++j) {
            const sys::Point2d a = path[j].point;
            const sys::Point2d u = path[j + 1].point.Subtract(a).Normalized();
            const sys::Point2d w = u.Perpendicular();
            for (const WallOpening& o : segments[j].openings) {
                // The box reaches a full thickness to each side of the path line: for a wall of
                // 200 it is 400 wide, and an opening from 1000 to 1900 covers 900 along the
                // segment.
                vertices.emplace_back(a.Add(u.Multiply(o.from)).Add(w.Multiply(thickness)), 0.0f);
                vertices.emplace_back(a.Add(u.Multiply(o.from)).Subtract(w.Multiply(thickness)), 0.0f);
                vertices.emplace_back(a.Add(u.Multiply(o.to)).Subtract(w.Multiply(thickness)), 0.0f);
                vertices.emplace_back(a.Add(u.Multiply(o.to)).Add(w.Multiply(thickness)), 0.0f);
                // A fifth entry follows the four corners and is no plan point: its x is the
                // opening's bottom and its y the opening's height. Readers must step through the
                // vector by five.
                vertices.emplace_back(sys::Point2d(o.bottom, o.height), 0.0f);
            }
        }
        return true;
    }
    case kWallSeismicGrade:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case kWallConcreteGrade:
        *static_cast<std::int32_t*>(out) = ConcreteGrade();
        return true;
    case kWallSectionCrossings: {
        const auto& query = *static_cast<WallLineQuery*>(out);
        // Passes -1 where kWallLoopSectionCrossings passes the loop chosen in the query. A null
        // points list asks for nothing and still answers true.
        if (query.points != nullptr) SectionCrossings(query.line, *query.points, -1);
        return true;
    }
    case kWallFirstSection: {
        const auto& query = *static_cast<WallSectionQuery*>(out);
        if (query.polygon != nullptr) FirstSection(query.line, *query.polygon, -1);
        return true;
    }
    case kWallFaceGroups:
        FaceGroups(*static_cast<std::vector<WallFaceGroup>*>(out));
        return true;
    case kWallLoopSectionCrossings: {
        const auto& query = *static_cast<WallLoopLineQuery*>(out);
        if (query.points != nullptr) SectionCrossings(query.line, *query.points, query.loop);
        return true;
    }
    default:
        // Keys not handled above go on to the second switch, which has the final say on whether a
        // key is known.
        return AnswerGeometry(key, out);
    }
}

// Holds the keys that mostly address one segment, loop or place. The lookups below turn a bad
// index into a null pointer, which the cases answer with false before they write any result.
bool CQiangGouJian::AnswerGeometry(int key, void* out) const {
    const auto segmentAt = [&](std::int32_t i) -> const WallSegment* {
        // The negative test comes first, since a negative index cast to an unsigned size would
        // become a huge number.
        return i >= 0 && static_cast<std::size_t>(i) < segments.size() ? &segments[static_cast<std::size_t>(i)] : nullptr;
    };
    const auto loopAt = [&](std::int32_t i, std::int32_t l) -> const WallLoopVertices* {
        const WallSegment* segment = segmentAt(i);
        if (segment == nullptr || l < 0 || static_cast<std::size_t>(l) >= segment->loops.size()) return nullptr;
        return &segment->loops[static_cast<std::size_t>(l)];
    };
    switch (key) {
    case kWallPlanBox: {
        sys::Bound2d box;
        for (const WallSegment& segment : segments) {
            if (segment.loops.empty()) continue;
            const WallLoopVertices& first = segment.loops.front();
            // In a curved loop the edges from vertex 1 to 2 and from 3 to 0 are the long faces,
            // the same order kWallSegmentBand gives its corners. They need the arc's box; the
            // short ends are covered by the faces' end points.
            if (HasArc(first) && first.size() >= 4) {
                ExtendByArc(box, first[1], first[2]);
                ExtendByArc(box, first[3], first[0]);
            } else {
                // On a straight segment the first and the last loop are taken together. With a
                // single loop both are the same, which does no harm.
                ExtendByLoop(box, first);
                ExtendByLoop(box, segment.loops.back());
            }
        }
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    // Heights are relative to the floor's bottom, not absolute: with a storey of 3000, a top
    // offset of -100 and a bottom offset of 0, a wall that starts with an arc reaches from 0 to
    // 2900.
    case kWallBox: {
        const int storey = StoreyHeight();
        sys::Bound2d plan;
        double zTop = 0;
        if (path.size() >= 2 && std::fabs(path[0].bulge) > 0.001) {
            sys::Arc2d arc;
            if (sys::Arc2d::FromBulge(path[0].point, path[1].point, path[0].bulge, arc)) plan = arc.BoundingBox();
            zTop = storey + topOffset;
        } else {
            // A straight wall may have a sloping or stepped top, so its height is taken from the
            // marks of the top profile and not from topOffset.
            WallProfile top;
            TopProfile(top, -1);
            std::int32_t highest = INT_MIN;
            MaxBarMark(top, highest);
            bool any = false;
            for (const auto& group : top)
                for (const QiangBarPath& polygon : group) any = any || !polygon.empty();
            // Without a polygon there is no mark to take a height from, and the INT_MIN start
            // value must not go out as the top of the box.
            if (!any) return false;
            zTop = highest;
            for (const WallSegment& segment : segments) {
                if (segment.loops.empty()) continue;
                ExtendByLoop(plan, segment.loops.front());
                ExtendByLoop(plan, segment.loops.back());
            }
        }
        *static_cast<sys::Bound3d*>(out) =
            sys::Bound3d(sys::Point3d(plan.min.x, plan.min.y, bottomOffset), sys::Point3d(plan.max.x, plan.max.y, zTop));
        return true;
    }
    // The count tells a caller how much room kWallLoopVertices needs, so it has to be asked first.
    case kWallLoopVertexCount: {
        auto& query = *static_cast<WallLoopQuery*>(out);
        const WallLoopVertices* loop = loopAt(query.segment, query.loop);
        if (loop == nullptr) return false;
        query.count = static_cast<std::int32_t>(loop->size());
        return true;
    }
    case kWallLoopVertices: {
        const auto& query = *static_cast<WallLoopPointsQuery*>(out);
        const WallLoopVertices* loop = loopAt(query.segment, query.loop);
        if (loop == nullptr || query.points == nullptr) return false;
        // Writes one point for each vertex of the loop and cannot know the size of the caller's
        // array, which must have room for the count from kWallLoopVertexCount. Bulges are not
        // passed on.
        for (std::size_t i = 0; i < loop->size(); ++i) query.points[i] = (*loop)[i].point;
        return true;
    }
    case kWallSegmentPoints: {
        const auto& query = *static_cast<WallSegmentPointsQuery*>(out);
        // Vertex i answers with the segment from i to i + 1, so a path of 4 vertices takes 0 to 2.
        // An empty path takes none.
        if (query.points == nullptr || query.vertex < 0 || static_cast<std::size_t>(query.vertex) + 1 >= path.size())
            return false;
        query.points[0] = path[static_cast<std::size_t>(query.vertex)].point;
        query.points[1] = path[static_cast<std::size_t>(query.vertex) + 1].point;
        return true;
    }
    case kWallLoopBox: {
        const auto& query = *static_cast<WallLoopBoxQuery*>(out);
        const WallLoopVertices* loop = loopAt(query.segment, query.loop);
        if (loop == nullptr || query.box == nullptr) return false;
        sys::Bound2d box;
        ExtendByLoop(box, *loop);
        *query.box = box;
        return true;
    }
    case kWallLoopCount: {
        // The same integer is question and answer: the segment's index goes in and its number of
        // loops comes out. It must be set again before each call, and after false it still holds
        // the index.
        auto& value = *static_cast<std::int32_t*>(out);
        const WallSegment* segment = segmentAt(value);
        if (segment == nullptr) return false;
        value = static_cast<std::int32_t>(segment->loops.size());
        return true;
    }
    case kWallSegmentBox: {
        const auto& query = *static_cast<WallSegmentBoxQuery*>(out);
        const WallSegment* segment = segmentAt(query.segment);
        if (segment == nullptr || query.box == nullptr) return false;
        sys::Bound2d box;
        // A segment without loops still answers true, with the box as it was constructed.
        if (!segment->loops.empty()) {
            ExtendByLoop(box, segment->loops.front());
            ExtendByLoop(box, segment->loops.back());
        }
        *query.box = box;
        return true;
    }
    case kWallElevationAt: {
        auto& query = *static_cast<WallElevationQuery*>(out);
        double bottom = 0, top = 0;
        // The levels are collected in locals, so a point without an elevation leaves the caller's
        // array untouched.
        if (!ElevationAt(query.segment, query.point, bottom, top)) return false;
        query.levels[0] = bottom;
        query.levels[1] = top;
        return true;
    }
    case kWallSegmentBand: {
        const auto& query = *static_cast<WallSegmentListQuery*>(out);
        if (query.vertices == nullptr || query.segment < 0 || static_cast<std::size_t>(query.segment) + 1 >= path.size())
            return false;
        const WallPathVertex& a = path[static_cast<std::size_t>(query.segment)];
        const WallPathVertex& b = path[static_cast<std::size_t>(query.segment) + 1];
        // A curved segment hands out its first loop and replaces the caller's list. The straight
        // case below adds four corners to it, so a caller that reuses a list has to clear it
        // first.
        if (std::fabs(a.bulge) > 0.001) {
            const WallSegment* segment = segmentAt(query.segment);
            if (segment == nullptr || segment->loops.empty()) return false;
            *query.vertices = segment->loops.front();
            return true;
        }
        // Half the thickness along the segment; w is the same length across it. The band is
        // therefore also lengthened by half a thickness at both ends: from (0,0) to (3000,0) with
        // thickness 200 it covers x from -100 to 3100 and y from -100 to 100.
        const sys::Point2d v = b.point.Subtract(a.point).Normalized().Multiply(thickness / 2.0);
        const sys::Point2d w = v.Perpendicular();
        query.vertices->emplace_back(a.point.Add(w).Subtract(v), 0.0f);
        query.vertices->emplace_back(a.point.Subtract(w).Subtract(v), a.bulge);
        query.vertices->emplace_back(b.point.Subtract(w).Add(v), 0.0f);
        query.vertices->emplace_back(b.point.Add(w).Add(v), -a.bulge);
        return true;
    }
    case kWallBottomTopAt: {
        auto& query = *static_cast<WallPlanPointQuery*>(out);
        const sys::Point2d p(query.x, query.y);
        // Both levels are cleared first because a point outside every top polygon also answers
        // true; the zeros are then all the caller gets.
        query.bottom = 0;
        query.top = 0;
        WallProfile top;
        TopProfile(top, -1);
        for (const auto& group : top) {
            for (const QiangBarPath& polygon : group) {
                std::vector<sys::PolyVertex> plan;
                for (const QiangBarVertex& v : polygon) plan.push_back(v.ToPolyVertex());
                // The test is made in plan, without the marks, and the first polygon that holds
                // the point decides.
                if (PointInOutline(plan, p) == 0) continue;
                if (polygon.size() > 2) {
                    const double floorBottom = FloorBottom();
                    const sys::Point3d v0(polygon[0].point.x, polygon[0].point.y, polygon[0].mark);
                    const sys::Point3d v1(polygon[1].point.x, polygon[1].point.y, polygon[1].mark);
                    const sys::Point3d v2(polygon[2].point.x, polygon[2].point.y, polygon[2].mark);
                    // The first three vertices span the plane of the top, and n is its normal. For
                    // (0,200,3000), (0,0,3000) and (4000,0,3400) it is (80000, 0, -800000), so
                    // 1000 along x the rise is 100 and the top lies at 3100 above the floor.
                    const sys::Point3d n = v0.Subtract(v1).Cross(v2.Subtract(v1));
                    // n.z is 0 when the three vertices lie on one line in plan. The division is
                    // then skipped and the second vertex's mark is used as it stands.
                    const double rise = n.z != 0 ? (n.x * (p.x - v1.x) + n.y * (p.y - v1.y)) / -n.z : 0.0;
                    // The marks count from the floor's bottom, so that is added to give absolute
                    // levels: with a floor at 6000, the 3100 becomes 9100.
                    query.top = static_cast<std::int32_t>(floorBottom + v1.z + rise);
                    query.bottom = bottomOffset + static_cast<std::int32_t>(floorBottom);
                }
                return true;
            }
        }
        return true;
    }
    case kWallSegmentCorners: {
        const auto& query = *static_cast<WallSegmentListQuery*>(out);
        const WallSegment* segment = segmentAt(query.segment);
        if (segment == nullptr || query.vertices == nullptr || segment->loops.empty()) return false;
        const WallLoopVertices& first = segment->loops.front();
        const WallLoopVertices& last = segment->loops.back();
        // Two vertices are needed at each end; without this test the index size() - 2 would wrap
        // below zero.
        if (first.size() < 2 || last.size() < 2) return false;
        // The first two vertices of the first loop and the last two of the last loop bound the
        // whole segment, however many loops lie between. They are added to the caller's list with
        // their bulges.
        query.vertices->push_back(first[0]);
        query.vertices->push_back(first[1]);
        query.vertices->push_back(last[last.size() - 2]);
        query.vertices->push_back(last.back());
        return true;
    }
    default:
        return false;
    }
}

} // namespace durvane
