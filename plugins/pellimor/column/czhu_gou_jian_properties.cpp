// What a column answers other modules and the host through the common property query: its
// elevations, boxes and outlines in plan, its outline at an elevation, the levels under its
// roof-limited top, grades, type, cover and flags, and its additional outline polylines.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/shell/geometry_factories.h"
#include "plugins/pellimor/column/column_queries.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/column_body_geometry.h"
#include "plugins/pellimor/column/column_outline_geometry.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

namespace {

// The flags some callers read as a bool through the pointer and others from the answer: a
// single byte is written, which no caller's object is too small for.
bool AnswerFlag(bool flag, void* out) {
    if (out != nullptr) *static_cast<bool*>(out) = flag;
    return flag;
}

// The elevation of the bottom of the column's floor, which its body's levels start from.
double FloorBottom(std::uint64_t floor) {
    // Starts at 0, so that is the answer if the query leaves it unwritten.
    int bottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &bottom);
    return bottom;
}

// Writes through an untyped pointer, so T has to be exactly the type the caller provided; that is
// why the integer answers name std::int32_t explicitly. The pointer is not tested for null.
template <class T> void Put(void* out, T value) {
    *static_cast<T*>(out) = value;
}

// The determinant of the plan part of the placement, with zero counted as mirrored. A caller that
// converts points by the placement negates bulges when this holds.
bool Mirrors(const sys::Matrix44& m) {
    return m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] <= 0;
}

// The level of the plane of a top polygon (its first three points) at the plan point; the
// first point's level for a polygon standing on edge.
double PlaneLevelAt(const Polygon3d& polygon, const sys::Point2d& p) {
    // Needs at least three points; the caller drops shorter polygons first.
    const sys::Point3d& p0 = polygon[0];
    const sys::Point3d& p1 = polygon[1];
    const sys::Point3d& p2 = polygon[2];
    const sys::Point3d n = p0.Subtract(p1).Cross(p2.Subtract(p1));
    // Written as a negated comparison so that a NaN normal also takes this branch instead of
    // reaching the division.
    if (!(std::fabs(n.z) > 1e-12)) return p0.z;
    // Solves the plane's equation for the level. With points (100,0,3000), (0,0,3000) and
    // (0,100,3100) the normal is (0,-10000,10000), and at (50,50) the level is 3000 + 50 = 3050.
    return p1.z + (n.x * (p.x - p1.x) + n.y * (p.y - p1.y)) / -n.z;
}

// The band over the dots inside the polygon, from the foot of the farthest along the band
// to the foot of the nearest, clipped by the plan outline made counter-clockwise.
bool BandUnderColumn(const CZhuGouJian& column, ColumnBandQuery* query) {
    // Returns false without touching the pieces if the query, its polygon or its list is absent or
    // the polygon is empty.
    if (query == nullptr || query->polygon == nullptr || query->pieces == nullptr || query->polygon->empty())
        return false;
    // Has to be a unit vector: the distances along it, the feet and the band's half width are all
    // computed without normalising.
    const sys::Point2d d = query->direction;
    std::vector<double> along;
    for (const DianJin_Base& dot : column.sectionBarDots) {
        // Dots are stored in section coordinates while the polygon and the start are in plan, so
        // they are converted before the test.
        const sys::Point2d p = column.placement.TransformPoint2d(dot.Position());
        if (PointInOutline(query->polygon->data(), static_cast<int>(query->polygon->size()), p) == 0) continue;
        along.push_back((p.x - query->start.x) * d.x + (p.y - query->start.y) * d.y);
    }
    if (along.empty()) return false;
    std::stable_sort(along.begin(), along.end(), [](double a, double b) { return a > b; });
    // Turns a distance back into a point on the query's line. This drops each dot's sideways
    // offset, so the band is centred on the line and not on the dots.
    const auto foot = [&](double t) { return sys::Point2d(query->start.x + d.x * t, query->start.y + d.y * t); };
    const sys::Point2d first = foot(along.front()), last = foot(along.back());
    const double half = query->width / 2.0;
    // The normal scaled to half the width. With start (0,0), direction (1,0), width 200 and dots
    // at 500 and 100 along, the corners are (500,100), (500,-100), (100,-100) and (100,100).
    const sys::Point2d n(-d.y * half, d.x * half);
    const sys::PolygonPath band = {{first.x + n.x, first.y + n.y}, {first.x - n.x, first.y - n.y},
                                   {last.x - n.x, last.y - n.y}, {last.x + n.x, last.y + n.y}};
    sys::PolygonPath outline = column.PlanOutlinePoints();
    if (outline.size() < 3) return false;
    if (!IsCounterClockwise(outline)) std::reverse(outline.begin(), outline.end());
    sys::Application* host = GetHostApplication();
    // The clipping is done by the host's path factory, so with no host running the query answers
    // false.
    sys::PathFactory* paths = host != nullptr ? host->GetPathFactory() : nullptr;
    sys::PolygonPaths pieces;
    if (paths == nullptr || !paths->IntersectionPathPath(band, outline, pieces) || pieces.empty() ||
        pieces.front().empty())
        return false;
    // Only the first piece is handed over, and it is added to whatever the caller's list already
    // holds.
    query->pieces->push_back(std::move(pieces.front()));
    return true;
}

} // namespace

// Works on a copy, so the stored polylines stay in section coordinates.
std::vector<std::vector<sys::Point2d>> CZhuGouJian::PlanPolylines() const {
    std::vector<std::vector<sys::Point2d>> plan = sectionPolylines;
    for (auto& polyline : plan)
        for (sys::Point2d& p : polyline)
            p = placement.TransformPoint2d(p);
    return plan;
}

// The key decides both the answer and the type that out must point to, and nothing checks that
// they match. For the flag keys the return value is the flag itself, so false there can mean a
// plain no; for the others it tells whether the key was answered, though some return true with
// nothing written.
bool CZhuGouJian::GetProperty(int key, void* out) const {
    const std::uint64_t floor = BlockId();
    const bool hasOutline = !sectionOutlines.empty();
    // A lambda, so the elevation is worked out only for keys that need it. The 64-bit type keeps
    // the later sum with the height from overflowing.
    const auto bottomElevation = [&] { return std::int64_t{section.BottomElevation(floor)}; };
    // Both ends count as inside: a bottom of -500 and a height of 3500 accept -500 up to 3000.
    const auto withinElevations = [&](std::int64_t elevation) {
        const std::int64_t bottom = bottomElevation();
        return bottom <= elevation && elevation <= bottom + section.Height(floor);
    };
    switch (key) {
    case 1: {
        const std::int64_t bottom = bottomElevation();
        const std::int64_t top = bottom + section.Height(floor);
        // Two 32-bit integers, the top first and the bottom second.
        auto* range = static_cast<std::int32_t*>(out);
        range[0] = static_cast<std::int32_t>(top);
        // A negative footing thickness leaves the range open downwards, expressed by a value near
        // the lowest a 32-bit integer holds.
        range[1] = section.footingThickness < 0 ? -2147483647 : static_cast<std::int32_t>(bottom);
        return true;
    }
    case 2:
    case 3: {
        if (!hasOutline) return false;
        std::array<double, 4> extent{};
        // The second pair of the extent becomes the first corner of the box, and the first pair
        // its second corner.
        sectionOutlines.front().TransformedExtent(extent, placement);
        if (key == 2) {
            Put(out, sys::Bound2d(sys::Point2d(extent[2], extent[3]), sys::Point2d(extent[0], extent[1])));
            return true;
        }
        // This box starts at the section's own bottom offset, not at the elevation that key 1
        // reports, so the two should not be mixed without converting.
        const double b = section.bottomOffset;
        Put(out, sys::Bound3d(sys::Point3d(extent[2], extent[3], b),
                              sys::Point3d(extent[0], extent[1], b + section.Height(floor))));
        return true;
    }
    case 4:
        if (!hasOutline) return false;
        *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {PlanOutline()};
        return true;
    case 6:
        Put<std::int32_t>(out, section.Height(floor));
        return true;
    case 23:
        Put<std::int32_t>(out, ColumnType());
        return true;
    // The count a caller needs to size the buffer for key 25.
    case 24:
        if (!hasOutline) return false;
        Put<std::int32_t>(out, sectionOutlines.front().VertexCount());
        return true;
    case 25: {
        if (!hasOutline) return false;
        // Takes three doubles for each vertex, x, y and bulge, with no count and no bounds test:
        // an outline of 4 vertices needs room for 12.
        auto* triples = static_cast<double*>(out);
        const bool mirrors = Mirrors(placement);
        for (const OutlineVertex& v : sectionOutlines.front().Vertices()) {
            const sys::Point2d p = placement.TransformPoint2d(v.vertex.point);
            *triples++ = p.x;
            *triples++ = p.y;
            *triples++ = mirrors ? -v.vertex.bulge : v.vertex.bulge;
        }
        return true;
    }
    case 26:
        return AnswerFlag(ColumnType() == 3, out);
    case 27:
        Put<std::int32_t>(out, EffectiveStirrupCover());
        return true;
    case 28:
        if (!hasOutline) return false;
        // Adds to the caller's list, whereas key 4 replaces its contents.
        static_cast<std::vector<std::vector<sys::Point2d>>*>(out)->push_back(PlanOutlinePoints());
        return true;
    case 29: {
        auto* query = static_cast<ColumnRoofLevelQuery*>(out);
        // Both results are cleared first because the key returns true even when no top lies over
        // the point; zeros then remain. The query itself must not be null.
        query->bottom = 0;
        query->level = 0;
        std::vector<Polygon3d> tops;
        ColumnTopUnderRoof(*this, tops);
        int floorBottom = 0;
        GetFloorInfo(floor, nullptr, nullptr, &floorBottom);
        for (const Polygon3d& top : tops) {
            // PlaneLevelAt reads the first three points, so shorter polygons have to be skipped
            // here.
            if (top.size() < 3) continue;
            std::vector<sys::Point2d> plan;
            for (const sys::Point3d& p : top)
                plan.emplace_back(p.x, p.y);
            if (LocatePointInPolygon(query->point, plan) == 0) continue;
            query->bottom = static_cast<std::int32_t>(bottomElevation());
            // The tops are measured from the floor's bottom, so that is added back before
            // rounding. The first top containing the point decides, and later ones are not looked
            // at.
            query->level = Whole(PlaneLevelAt(top, query->point) + floorBottom);
            break;
        }
        return true;
    }
    case 30:
        return AnswerFlag((section.flags & 1) != 0, out);
    case 32: {
        auto* query = static_cast<ColumnOutlineAtQuery*>(out);
        // The elevation test comes last because it reads the query. It also bounds the height
        // passed to the tilt below, so the narrowing to 32 bits loses nothing.
        if (!hasOutline || query == nullptr || query->outlines == nullptr || !withinElevations(query->elevation))
            return false;
        std::vector<sys::PolyVertex> outline = PlanOutline();
        // The tilt takes the height above the column's bottom: with a bottom of -500, elevation
        // 1000 asks for the shift at 1500. The whole outline moves by it and the bulges stay as
        // they are.
        const sys::Point2d shift =
            TiltShiftAt(static_cast<std::int32_t>(query->elevation - bottomElevation()), section.Height(floor));
        for (sys::PolyVertex& v : outline)
            v.point = v.point.Add(shift);
        *query->outlines = {std::move(outline)};
        return true;
    }
    case 1001:
        Put<std::int32_t>(out, SeismicGrade());
        return true;
    case 1002:
        Put<std::int32_t>(out, ConcreteGrade());
        return true;
    case 1007: {
        auto* query = static_cast<ColumnLineQuery*>(out);
        // Returns true although nothing was computed, so a caller has to look at the points and
        // not at the result.
        if (query == nullptr || query->points == nullptr || !hasOutline) return true;
        const double base = FloorBottom(floor);
        sys::Line3d line = query->line;
        // The body's levels count from the floor's bottom, so the line is lowered before the cut
        // and the points are raised after it. With a base of 6000, an origin at 7500 is cut at
        // 1500 and comes back at 7500.
        line.origin.z -= base;
        std::vector<sys::Point3d> points;
        ColumnPlaneSection(*this, line, points);
        for (sys::Point3d& p : points)
            query->points->push_back(sys::Point3d(p.x, p.y, p.z + base));
        return true;
    }
    case 1008: {
        auto* query = static_cast<ColumnCutQuery*>(out);
        if (query == nullptr || query->polygon == nullptr || !hasOutline) return true;
        const double base = FloorBottom(floor);
        // Only the start is lowered. The direction is the difference of the two original points,
        // in which the base would cancel out.
        const sys::Line3d line(sys::Point3d(query->start.x, query->start.y, query->start.z - base),
                               query->end.Subtract(query->start));
        Polygon3d cut;
        FirstSectionCut(*this, line, cut);
        // Without a cut the caller's polygon keeps its former contents.
        if (cut.empty()) return true;
        for (sys::Point3d& p : cut)
            p.z += base;
        *query->polygon = std::move(cut);
        return true;
    }
    case 1009: {
        auto* faces = static_cast<std::vector<Polygon3d>*>(out);
        if (faces == nullptr || !hasOutline) return true;
        const double base = FloorBottom(floor);
        std::vector<Polygon3d> own;
        // The faces are collected in a list of their own, so that the base is added only to them
        // and not to faces the caller already had.
        ColumnFacesUnderRoof(*this, own);
        for (Polygon3d& face : own) {
            for (sys::Point3d& p : face)
                p.z += base;
            faces->push_back(std::move(face));
        }
        return true;
    }
    case 1014: {
        auto* query = static_cast<ColumnPolylineChordAtQuery*>(out);
        if (query == nullptr) return true;
        sys::Segment2d chord(query->points[0], query->points[1]);
        // The two points are both input and output, and they are overwritten only when a chord was
        // found at that level.
        if (OutlineChordAtLevel(*this, query->line, chord, query->elevation)) {
            query->points[0] = chord.start;
            query->points[1] = chord.end;
        }
        return true;
    }
    case 1010:
        return AnswerFlag(!sectionPolylines.empty(), out);
    case 1011: {
        auto* query = static_cast<ColumnPolylineChordQuery*>(out);
        sys::Segment2d chord(query->points[0], query->points[1]);
        // Unlike key 1014, this writes the points back whatever the call returns, and it expects a
        // query that is not null.
        OutlineChordAlongLine(*this, query->line, chord);
        query->points[0] = chord.start;
        query->points[1] = chord.end;
        return true;
    }
    case 1012:
        *static_cast<std::vector<std::vector<sys::Point2d>>*>(out) = PlanPolylines();
        return true;
    case 1013: {
        auto* query = static_cast<ColumnPolylinesAtQuery*>(out);
        // Rejects a missing query before its elevation is read, and an elevation outside the
        // column before the tilt is asked for.
        if (query == nullptr || query->polylines == nullptr || !withinElevations(query->elevation)) return false;
        std::vector<std::vector<sys::Point2d>> plan = PlanPolylines();
        const sys::Point2d shift =
            TiltShiftAt(static_cast<std::int32_t>(query->elevation - bottomElevation()), section.Height(floor));
        // PlanPolylines returned a copy, so it can be shifted in place and then moved to the
        // caller, replacing the former contents.
        for (auto& polyline : plan)
            for (sys::Point2d& p : polyline)
                p = p.Add(shift);
        *query->polylines = std::move(plan);
        return true;
    }
    case 1015:
        // The absolute value lets a tilt to either side count: -0.5 answers true, while 0.0005 is
        // treated as upright.
        return AnswerFlag(std::fabs(tiltOffset) > 0.001, out);
    case 31:
        return BandUnderColumn(*this, static_cast<ColumnBandQuery*>(out));
    default:
        // Keys not handled above go to the base class, so a case added here takes that key away
        // from it.
        return sys::ZrRebarOwner::GetProperty(key, out);
    }
}

} // namespace pellimor
