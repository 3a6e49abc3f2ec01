/*
 * Works out a column's body where roofs cut its top: the top polygons, the cuts by a vertical
 * plane, the points where a line meets the body, and the list of its faces. ColumnTopUnderRoof is
 * the base, and the section cuts and the face list are built on its polygons. ColumnPlaneSection
 * goes through those cuts for an upright column, but meets the faces of a plain prism when the
 * column is tilted. Plan intersections and differences come from the host's path factory; without
 * it the top stays one flat polygon. Results are added to the caller's lists, which aren't cleared
 * first.
 */
#include "plugins/pellimor/column/column_body_geometry.h"

#include <algorithm>
#include <cmath>

#include "host/shell/geometry_factories.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/column_roofs.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/column_face.h"
#include "plugins/pellimor/geometry/line_polygon_crossings.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment3d.h"

namespace pellimor {

namespace {

// Points closer than this (squared, mm^2) to the point before them are dropped.
constexpr double kNearSquared = 10;
// Pieces of the uncovered top smaller than this (mm^2) are left out.
constexpr double kLeastArea = 10;
// How many times the direction a line is extended each way when a segment has to stand for it.
constexpr double kFar = 1e6;

// Null without a host application, so callers test the factory before using it.
sys::PathFactory* Paths() {
    sys::Application* host = GetHostApplication();
    return host != nullptr ? host->GetPathFactory() : nullptr;
}

// Bulges are dropped: an arc edge of a roof outline counts as its chord.
sys::PolygonPath OutlinePoints(const std::vector<sys::PolyVertex>& outline) {
    sys::PolygonPath points;
    points.reserve(outline.size());
    for (const sys::PolyVertex& v : outline)
        points.push_back(v.point);
    return points;
}

double SquaredDistance(const sys::Point2d& a, const sys::Point2d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The polygon with every point dropped that lies too close to the point kept before it.
sys::PolygonPath Cleaned(const sys::PolygonPath& polygon) {
    sys::PolygonPath kept;
    // The distance is measured from the last point kept, not the last one seen, so a chain of
    // short steps can't vanish altogether: a point is kept again once it lies about 3.2 mm away.
    // The last point isn't compared with the first.
    for (const sys::Point2d& p : polygon)
        if (kept.empty() || SquaredDistance(p, kept.back()) >= kNearSquared) kept.push_back(p);
    return kept;
}

double Area(const sys::PolygonPath& polygon) {
    return sys::PolygonArea(polygon.data(), static_cast<int>(polygon.size()));
}

// The winding is judged in plan, while the 3D points are what is reversed, so every corner keeps
// its level.
void MakeCounterClockwise(Polygon3d& polygon) {
    std::vector<sys::Point2d> plan;
    plan.reserve(polygon.size());
    for (const sys::Point3d& p : polygon)
        plan.emplace_back(p.x, p.y);
    if (!IsCounterClockwise(plan)) std::reverse(polygon.begin(), polygon.end());
}

double ColumnBodyGeometryAlong(const sys::Point2d& direction, const sys::Point3d& p) {
    return p.x * direction.x + p.y * direction.y;
}

// Only the order along the direction matters, so it needn't have unit length. Points at equal
// distance keep the order in which they were found.
void SortAlong(const sys::Point2d& direction, std::vector<sys::Point3d>& points) {
    std::stable_sort(points.begin(), points.end(), [&direction](const sys::Point3d& a, const sys::Point3d& b) {
        return ColumnBodyGeometryAlong(direction, a) < ColumnBodyGeometryAlong(direction, b);
    });
}

Polygon3d AtLevel(const std::vector<sys::Point2d>& points, double z) {
    Polygon3d ring;
    ring.reserve(points.size());
    for (const sys::Point2d& p : points)
        ring.emplace_back(p.x, p.y, z);
    return ring;
}

// The vertical plane through a plan line laid onto the xy plane: the line's direction onto x,
// levels onto y.
class PlaneOfLine {
public:
    PlaneOfLine(const sys::Point3d& origin, const sys::Point2d& direction)
        : origin_(origin), cos_(1), sin_(0) {
        // Going through the angle makes a direction of any length usable.
        const double angle = std::atan2(direction.y, direction.x);
        cos_ = std::cos(angle);
        sin_ = std::sin(angle);
    }
    sys::Point3d Vector(const sys::Point3d& v) const {
        // Turned about z by minus the line's angle, then about x by -pi/2.
        const double x = v.x * cos_ + v.y * sin_;
        // For a line along y, the vector (0, 5, 7) becomes (5, 7, 0). Whatever lies in the
        // vertical plane gets z 0, which allows the plan routines to be used on it.
        const double y = -v.x * sin_ + v.y * cos_;
        return {x, v.z, -y};
    }
    sys::Point3d Point(const sys::Point3d& p) const { return Vector(p.Subtract(origin_)); }
    // Undoes Point: the turn about x first, then the turn about z, then the shift of the origin.
    sys::Point3d Back(const sys::Point3d& q) const {
        const double x = q.x, y = -q.z, z = q.y;
        return {x * cos_ - y * sin_ + origin_.x, x * sin_ + y * cos_ + origin_.y, z + origin_.z};
    }

private:
    sys::Point3d origin_;
    double cos_, sin_;
};

} // namespace

bool ColumnTopUnderRoof(const CZhuGouJian& column, std::vector<Polygon3d>& tops) {
    std::vector<sys::Point2d> T = column.PlanOutlinePoints();
    // The roofs are compared with the outline where the tilt puts it, not with its untilted place.
    for (sys::Point2d& p : T)
        column.ApplyTiltToPoint(p);
    std::vector<sys::HandledObject*> roofs;
    OutlineList outlines;
    bool upper = false;
    FindRoofsOver(column, roofs, outlines, false);
    // Only when the first search finds nothing, and in top mode 1, is the other one made. The
    // levels of the roofs it finds get the storey height H added further down.
    if (roofs.empty() && column.section.topMode == 1) {
        FindRoofsOver(column, roofs, outlines, true);
        upper = true;
    }
    int H = 0;
    GetFloorInfo(column.BlockId(), nullptr, &H, nullptr);
    sys::PathFactory* paths = Paths();

    std::vector<Polygon3d> own;
    // Roofs and outlines are parallel lists, so the loop stops at the shorter one.
    for (std::size_t r = 0; r < roofs.size() && r < outlines.size(); ++r) {
        sys::PolygonPaths pieces;
        if (paths == nullptr || !paths->IntersectionPathPath(T, OutlinePoints(outlines[r]), pieces)) continue;
        for (const sys::PolygonPath& piece : pieces) {
            const sys::PolygonPath kept = Cleaned(piece);
            if (kept.size() <= 2) continue;
            Polygon3d polygon;
            // Each corner gets the roof's level at its own place, less 1, so the piece follows the
            // slope. A level of 3200 from the second search, with H 3000, gives 6199.
            for (const sys::Point2d& p : kept)
                polygon.emplace_back(p.x, p.y, RoofLevelAt(*roofs[r], p) + (upper ? H : 0) - 1);
            own.push_back(std::move(polygon));
        }
    }

    // The plane of the first roof piece carries the uncovered rest.
    sys::Point3d normal(0, 0, 1), base(0, 0, 0);
    if (!own.empty() && own.front().size() > 2) {
        const Polygon3d& first = own.front();
        // The cross product of the two edges that meet at the second corner; that corner is the
        // base point of the plane.
        normal = first[0].Subtract(first[1]).Cross(first[2].Subtract(first[1]));
        base = first[1];
    }
    // B is what no roof has covered so far, and each roof is subtracted from what the ones before
    // it left. The first remaining piece of sufficient area is carried on. A failed difference
    // counts as nothing left, and an empty B ends the loop.
    sys::PolygonPath B = T;
    for (std::size_t r = 0; r < roofs.size() && r < outlines.size(); ++r) {
        if (B.empty()) break;
        sys::PolygonPaths rest;
        if (paths == nullptr || !paths->DifferencePathPath(B, OutlinePoints(outlines[r]), rest)) rest.clear();
        B.clear();
        for (const sys::PolygonPath& piece : rest) {
            sys::PolygonPath kept = Cleaned(piece);
            if (kept.size() <= 2 || !(std::fabs(Area(kept)) > kLeastArea)) continue;
            B = std::move(kept);
            break;
        }
    }
    const double level = static_cast<double>(column.section.topOffset) + H;
    // With no roof piece at all, the whole outline becomes the flat top; otherwise just the
    // uncovered rest does.
    Polygon3d flat = AtLevel(own.empty() ? T : B, level);
    // A first roof piece standing on edge (its first three points in one plan line) has no
    // level to lend: the rest then stays at the top level instead of dividing by zero.
    if (!own.empty() && std::fabs(normal.z) > 1e-12) {
        // Solves the plane's equation for z. With normal (-1, 0, 2), a point 10 further along x
        // than the base lies -10 / -2 = 5 higher. A normal pointing the other way gives the same
        // level.
        for (sys::Point3d& p : flat)
            p.z = base.z + (normal.x * (p.x - base.x) + normal.y * (p.y - base.y)) / -normal.z;
    }
    if (!flat.empty()) own.push_back(std::move(flat));
    for (Polygon3d& polygon : own)
        MakeCounterClockwise(polygon);
    tops.insert(tops.end(), own.begin(), own.end());
    // True tells that roofs were found over the column, even if none of them yielded a piece.
    return !roofs.empty();
}

void ColumnSectionCut(const CZhuGouJian& column, const sys::Line2d& line, std::vector<Polygon3d>& cuts) {
    std::vector<sys::Point3d> Q, U;
    CrossLineWithPolygon(line, AtLevel(column.PlanOutlinePoints(), column.section.bottomOffset), Q);
    std::vector<Polygon3d> tops;
    ColumnTopUnderRoof(column, tops);
    for (const Polygon3d& top : tops)
        CrossLineWithPolygon(line, top, U);
    // Both lists must be in order along the line, because the pairing below takes neighbours as
    // entry and exit.
    SortAlong(line.direction, Q);
    SortAlong(line.direction, U);

    // Two bottom crossings make one piece, so a concave outline crossed four times gives two. The
    // far point goes in before the near one; the top points then follow from near to far, which
    // closes the ring without crossing itself.
    std::vector<Polygon3d> pieces(Q.size() / 2);
    for (std::size_t k = 0; 2 * k + 1 < Q.size(); ++k) {
        pieces[k].push_back(Q[2 * k + 1]);
        pieces[k].push_back(Q[2 * k]);
    }
    for (std::size_t i = 0, k = 0; i + 1 < U.size() && k < pieces.size(); i += 2, ++k) {
        Polygon3d& piece = pieces[k];
        piece.push_back(U[i]);
        piece.push_back(U[i + 1]);
        // Top pieces that meet (under two roofs) continue the same cut.
        for (std::size_t j = i + 2; j + 1 < U.size(); j += 2) {
            // With top pairs at 0 to 200 and 200 to 400, the piece takes 0, 200 and 400. The end
            // just added becomes the one that the next pair is compared with, and moving i on
            // keeps a joined pair from starting another piece.
            if (piece.back().Subtract(U[j]).LengthSquared() < kNearSquared) {
                piece.push_back(U[j + 1]);
                i = j;
            }
        }
    }
    cuts.insert(cuts.end(), pieces.begin(), pieces.end());
}

void FirstSectionCut(const CZhuGouJian& column, const sys::Line3d& line, Polygon3d& polygon) {
    std::vector<Polygon3d> cuts;
    ColumnSectionCut(column,
                     sys::Line2d(sys::Point2d(line.origin.x, line.origin.y),
                                 sys::Point2d(line.direction.x, line.direction.y)),
                     cuts);
    // Without a cut the caller's polygon stays as it was.
    if (!cuts.empty()) polygon = cuts.front();
}

void ColumnPlaneSection(const CZhuGouJian& column, const sys::Line3d& line, std::vector<sys::Point3d>& points) {
    const sys::Point2d planDirection(line.direction.x, line.direction.y);
    const double b = column.section.bottomOffset;
    // A tilted column is taken as a prism between its bottom outline and the moved outline at its
    // full height; roofs have no part in this branch.
    if (std::fabs(column.tiltOffset) > 0.001) {
        const std::vector<sys::Point2d> P = column.PlanOutlinePoints();
        std::vector<sys::Point2d> moved = P;
        for (sys::Point2d& p : moved)
            column.ApplyTiltToPoint(p);
        const double top = b + column.section.Height(column.BlockId());
        const Polygon3d bottomRing = AtLevel(P, b), topRing = AtLevel(moved, top);
        std::vector<ColumnFace> faces;
        const std::size_t n = P.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The modulo joins the last corner back to the first, so the sides close round the
            // column.
            const std::size_t j = (i + 1) % n;
            ColumnFace face;
            face.polygons = {{bottomRing[i], bottomRing[j], topRing[j], topRing[i]}};
            const sys::Point3d& u = bottomRing[i];
            const sys::Point3d& v = bottomRing[j];
            const sys::Point3d& w = topRing[j];
            face.plane = sys::Plane3d(v.Subtract(u).Cross(w.Subtract(v)).Normalized());
            faces.push_back(std::move(face));
        }
        faces.push_back({{bottomRing}, sys::Plane3d(sys::Point3d(0, 0, -1))});
        faces.push_back({{topRing}, sys::Plane3d(sys::Point3d(0, 0, -1))});
        // The face routine takes a segment, so the line is stretched far beyond the column in both
        // directions.
        const sys::Segment3d segment(line.origin.Subtract(line.direction.Multiply(kFar)),
                                     line.origin.Add(line.direction.Multiply(kFar)));
        std::vector<sys::Point3d> found;
        for (const ColumnFace& face : faces) {
            sys::Point3d q;
            if (IntersectSegmentWithFace(face, segment, q)) found.push_back(q);
        }
        // For a vertical line every point has the same distance along the plan direction, and the
        // order of the faces remains: sides, bottom, top.
        SortAlong(planDirection, found);
        points.insert(points.end(), found.begin(), found.end());
        return;
    }
    const sys::Line2d L(sys::Point2d(line.origin.x, line.origin.y), planDirection);
    std::vector<Polygon3d> cuts;
    ColumnSectionCut(column, L, cuts);
    // The cuts stand in the vertical plane through the line, so cuts and line are laid flat
    // together and crossed as plan figures.
    const PlaneOfLine M(line.origin, planDirection);
    const sys::Point3d d = M.Vector(line.direction);
    // Starts at (0, 0) because the mapping makes the line's origin its own.
    const sys::Line2d mappedLine(sys::Point2d(0, 0), sys::Point2d(d.x, d.y));
    std::vector<sys::Point3d> found;
    for (const Polygon3d& cut : cuts) {
        Polygon3d mapped;
        mapped.reserve(cut.size());
        for (const sys::Point3d& p : cut)
            mapped.push_back(M.Point(p));
        CrossLineWithPolygon(mappedLine, mapped, found);
    }
    // Neighbouring cuts or edges can give the same point twice; a point within about 3.2 mm of the
    // one kept before it is dropped.
    std::vector<sys::Point3d> kept;
    for (const sys::Point3d& p : found)
        if (kept.empty() || p.Subtract(kept.back()).LengthSquared() >= kNearSquared) kept.push_back(p);
    for (const sys::Point3d& p : kept)
        points.push_back(M.Back(p));
}

void ColumnFacesUnderRoof(const CZhuGouJian& column, std::vector<Polygon3d>& faces) {
    std::vector<Polygon3d> tops;
    ColumnTopUnderRoof(column, tops);
    // The tops go to the very front of the caller's list, ahead of anything already in it; the
    // bottom and the sides go to its end.
    faces.insert(faces.begin(), tops.begin(), tops.end());
    const std::vector<sys::Point2d> P = column.PlanOutlinePoints();
    const double b = column.section.bottomOffset;
    faces.push_back(AtLevel(P, b));
    Polygon3d ring = AtLevel(P, 0);
    // The upper end of each side edge takes the level of the first top corner found within 1 mm of
    // it in both x and y, so that sides meet a sloping top. A corner with no such match stays at
    // level 0.
    for (sys::Point3d& c : ring) {
        bool found = false;
        for (const Polygon3d& top : tops) {
            for (const sys::Point3d& t : top) {
                if (std::fabs(t.x - c.x) <= 1 && std::fabs(t.y - c.y) <= 1) {
                    c.z = t.z;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
    }
    const std::size_t n = ring.size();
    for (std::size_t c = 0; c < n; ++c) {
        const std::size_t next = (c + 1) % n;
        // Along the bottom from this corner to the next, then back along the top; both ends use
        // the same ring, so adjoining sides share their edge exactly.
        faces.push_back({sys::Point3d(P[c].x, P[c].y, b), sys::Point3d(P[next].x, P[next].y, b), ring[next], ring[c]});
    }
}

} // namespace pellimor
