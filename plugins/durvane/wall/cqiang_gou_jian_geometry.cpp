// The wall's derived geometry: its segments' loops rebuilt from the path, elevations at a point,
// merged loops, the solid of a loop and the box of an opening, and the anchor of a horizontal
// bar's label.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/floor_class_index.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/common/wall_segment_outlines.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/solid/solid2.h"

namespace durvane {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The offsets of a segment's two path ends. MergedLoops joins neighbouring loops only when all
// four values agree.
struct LoopElevations {
    std::int32_t top0, top1, bottom0, bottom1;
    bool operator==(const LoopElevations&) const = default;
};

// Reads the first two vertices without a check, so the caller must have made sure that the loop
// has at least two.
bool StraightStart(const WallLoopVertices& loop) {
    return std::fabs(loop[0].bulge) <= 0.001 && std::fabs(loop[1].bulge) <= 0.001;
}

// The band of the arc segment from a to b (a's bulge), left face first; the second vertex
// carries the bulge of the right face, the last the negated bulge of the left face.
WallLoopVertices ArcBand(const WallPathVertex& a, const WallPathVertex& b, std::int32_t thickness) {
    sys::Arc2d arc;
    // An empty band tells RebuildSegments to keep the loops it already has for this segment.
    if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return {};
    const sys::Point2d ua = arc.Center().Subtract(a.point).Normalized();
    const sys::Point2d ub = arc.Center().Subtract(b.point).Normalized();
    // Half the thickness is cut to a whole number: 250 gives 125, but 125 gives 62.
    const auto h = static_cast<std::int32_t>(thickness / 2.0);
    WallLoopVertices band;
    // The centre lies to the right of the path for a negative bulge and to the left for a positive
    // one, so the step toward it changes sign to keep the left face first.
    if (a.bulge < 0) {
        band = {sys::PolyVertex(a.point.Subtract(ua.Multiply(h))), sys::PolyVertex(a.point.Add(ua.Multiply(h))),
                sys::PolyVertex(b.point.Add(ub.Multiply(h))), sys::PolyVertex(b.point.Subtract(ub.Multiply(h)))};
    } else {
        band = {sys::PolyVertex(a.point.Add(ua.Multiply(h))), sys::PolyVertex(a.point.Subtract(ua.Multiply(h))),
                sys::PolyVertex(b.point.Subtract(ub.Multiply(h))), sys::PolyVertex(b.point.Add(ub.Multiply(h)))};
    }
    // Edge 1 to 2 runs with the path and keeps its bulge; edge 3 to 0 runs back along it, so the
    // same turn needs the opposite sign. ArcBandPoints relies on these two positions.
    band[1].bulge = a.bulge;
    band[3].bulge = -a.bulge;
    return band;
}

std::size_t AddVertex(std::vector<sys::Point3d>& vertices, const sys::Point3d& p) {
    // Points closer than 0.00001 count as one vertex, so top, side and bottom rings that meet end
    // up sharing indices. The search is linear over all vertices so far.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (vertices[i].Subtract(p).LengthSquared() < 1e-10) return i;
    vertices.push_back(p);
    return vertices.size() - 1;
}

// The edges are built from addresses in the solid's vertex array, so SetVertices must have run
// before this. The ring needs at least three indices; BuildSolidFromRings filters out shorter
// ones.
void AddFace(sys::Solid2& solid, const std::vector<std::size_t>& ring, std::intptr_t tag, bool top) {
    const std::vector<sys::Point3d>& v = solid.Vertices();
    const std::size_t k = ring.size() - 1;
    sys::SolidFace face;
    face.tag = tag;
    // The closing edge, last vertex to first, goes in ahead of the others.
    face.edges.emplace_back(&v[ring[k]], &v[ring[0]]);
    for (std::size_t i = 0; i < k; ++i) face.edges.emplace_back(&v[ring[i]], &v[ring[i + 1]]);
    const sys::Point3d& pk = v[ring[k]];
    const sys::Point3d& p0 = v[ring[0]];
    const sys::Point3d& p1 = v[ring[1]];
    sys::Point3d e1 = p0.Subtract(pk);
    sys::Point3d e2 = p1.Subtract(p0);
    if (top) {
        // Twice the signed plan area of the corner pk, p0, p1: (0,0), (1,0), (1,1) gives 1, a left
        // turn. When the corner does not turn left, swapping the edge vectors still makes the top
        // normal point up. Other faces take their normal straight from the ring order.
        const double turn = (pk.x * p0.y - p0.x * pk.y) + (p0.x * p1.y - p1.x * p0.y) + (p1.x * pk.y - pk.x * p1.y);
        if (!(turn > 0)) std::swap(e1, e2);
    }
    face.plane = sys::Plane3d(e1.Cross(e2).Normalized(), p0);
    solid.Faces().push_back(std::move(face));
}

// A face of four vertices of the solid with its outward normal: tag 2 for a face looking down,
// else 3.
void AddBoxFace(sys::Solid2& solid, int i0, int i1, int i2, int i3, const sys::Point3d& normal) {
    const std::vector<sys::Point3d>& v = solid.Vertices();
    sys::SolidFace face;
    // Only the underside of the opening box passes this test; its top and its four upright faces
    // get 3.
    face.tag = normal.z < -0.99 ? 2 : 3;
    const int indices[4] = {i0, i1, i2, i3};
    for (int i = 0; i < 4; ++i)
        face.edges.emplace_back(&v[static_cast<std::size_t>(indices[i])], &v[static_cast<std::size_t>(indices[(i + 1) % 4])]);
    face.plane = sys::Plane3d(normal, v[static_cast<std::size_t>(i0)]);
    solid.Faces().push_back(std::move(face));
}

} // namespace

void CQiangGouJian::RebuildSegments(bool withColumns, bool withWalls) {
    std::vector<sys::PolyVertex> working;
    working.reserve(path.size());
    for (const WallPathVertex& v : path) working.push_back(v.ToPolyVertex());
    OutlineList pieces;
    // The loop below looks up path points in the working copy after this call, so it allows for
    // further vertices standing between them.
    BuildWallSegmentOutlines(working, Handle(), thickness, pieces, withColumns, withWalls, nullptr);

    std::vector<std::vector<WallOpening>> openings;
    // The openings belong to the old segments and would vanish with the clear, so they are set
    // aside and handed back by index. If the path has become shorter, those of the surplus
    // segments are dropped.
    for (WallSegment& segment : segments) openings.push_back(std::move(segment.openings));
    segments.clear();
    std::size_t k = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Finds where this segment ends in the working outline. For a path A, B, C and a working
        // outline A, X, B, C, the first segment takes pieces 0 and 1 and the second takes piece 2.
        std::size_t m = k;
        while (m < working.size() && working[m].point.Differs(path[i + 1].point)) ++m;
        // If the end point is not found, the segment takes all the remaining pieces.
        if (m >= working.size()) m = pieces.size();
        WallSegment segment;
        for (std::size_t j = k; j < m && j < pieces.size(); ++j) segment.loops.push_back(pieces[j]);
        if (i < openings.size()) segment.openings = std::move(openings[i]);
        segments.push_back(std::move(segment));
        // The maximum keeps the start from moving backward, so no piece is given to two segments.
        k = std::max(k, m);
    }
    // Arc segments keep the plain band of their arc, whatever the neighbours did to them.
    for (std::size_t i = 0; i + 1 < path.size() && i < segments.size(); ++i) {
        if (std::fabs(path[i].bulge) <= 0.001) continue;
        WallLoopVertices band = ArcBand(path[i], path[i + 1], thickness);
        if (band.empty()) continue;
        // Only the first loop is replaced; further loops of an arc segment stay as they were
        // built.
        if (segments[i].loops.empty()) segments[i].loops.push_back(std::move(band));
        else segments[i].loops.front() = std::move(band);
    }
    // The other walls' rebuilds find this one by its loops as they are now.
    RefileMemberOutlines(*this);
}

// Finds the fraction f of the way along the segment and interpolates both offsets with it. On
// false, bottom and top are left untouched.
bool CQiangGouJian::ElevationAt(int segment, const sys::Point2d& p, double& bottom, double& top) const {
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= path.size()) return false;
    const WallPathVertex& a = path[static_cast<std::size_t>(segment)];
    const WallPathVertex& b = path[static_cast<std::size_t>(segment) + 1];
    double f = 0.0;
    if (std::fabs(a.bulge) < 0.01) {
        const sys::Point2d edge = b.point.Subtract(a.point);
        const double length = edge.Length();
        if (length < 0.01) return false;
        // Projects the point onto the axis, so its distance sideways does not matter. From (0,0)
        // to (4000,0), the point (1000,500) gives 0.25, and a bottom offset going from 0 to 100
        // becomes 25. The fraction is not clamped, so points beyond the ends extrapolate.
        f = p.Subtract(a.point).Dot(edge) / length / length;
    } else {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return false;
        const double sweep = arc.Sweep();
        if (sweep < 0.01) return false;
        const double from = a.point.Subtract(arc.Center()).Angle();
        const double to = p.Subtract(arc.Center()).Angle();
        // The angle is measured in the direction of travel and brought into one turn: from 350 to
        // 10 degrees gives -340, then 20. With a sweep of 40 degrees that is a fraction of 0.5.
        double angle = a.bulge > 0 ? to - from : from - to;
        while (angle < 0) angle += kTwoPi;
        while (angle >= kTwoPi) angle -= kTwoPi;
        f = angle / sweep;
    }
    const double floorBottom = FloorBottom();
    bottom = floorBottom + a.bottomOffset + (b.bottomOffset - a.bottomOffset) * f;
    top = floorBottom + StoreyHeight() + a.topOffset + (b.topOffset - a.topOffset) * f;
    return true;
}

// Works on copies, so the segments keep their separate loops.
WallLoopList CQiangGouJian::MergedLoops() const {
    WallLoopList loops;
    std::vector<LoopElevations> elevations;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Segments beyond the end of the path count with offsets of 0.
        const WallPathVertex* a = i < path.size() ? &path[i] : nullptr;
        const WallPathVertex* b = i + 1 < path.size() ? &path[i + 1] : nullptr;
        const LoopElevations record{a ? a->topOffset : 0, b ? b->topOffset : 0, a ? a->bottomOffset : 0,
                                    b ? b->bottomOffset : 0};
        for (const WallLoopVertices& loop : segments[i].loops) {
            loops.push_back(loop);
            elevations.push_back(record);
        }
    }
    for (std::size_t j = 0; j + 1 < loops.size();) {
        WallLoopVertices& first = loops[j];
        const WallLoopVertices& second = loops[j + 1];
        // The size checks must come first, since the later terms read the first two vertices and
        // the last one. The loops must also meet: the second one's starting edge lies at the first
        // loop, and its first vertex is within 1 of the first loop's last.
        const bool join = first.size() >= 2 && second.size() >= 2 && elevations[j] == elevations[j + 1] &&
                          LocatePointInPolygonWithin(sys::Point2d::MidPoint(second[0].point, second[1].point), first,
                                                     5.0) > 0 &&
                          StraightStart(first) && StraightStart(second) &&
                          second[0].point.Subtract(first.back().point).LengthSquared() < 1.0;
        if (!join) {
            ++j;
            continue;
        }
        // Loops f0 f1 f2 f3 and s0 s1 s2 s3 become f3 f0 f1 f2 s2 s3. The starting edge s0 s1 lies
        // on the joint and is dropped, and the last vertex is again the far left corner, where the
        // next loop has to attach.
        WallLoopVertices joined;
        joined.push_back(first.back());
        joined.insert(joined.end(), first.begin(), first.end() - 1);
        joined.insert(joined.end(), second.begin() + 2, second.end());
        first = std::move(joined);
        // Both lists shrink together to stay in step, and j stays put so that the joined loop is
        // tried against its new neighbour.
        loops.erase(loops.begin() + static_cast<long>(j) + 1);
        elevations.erase(elevations.begin() + static_cast<long>(j) + 1);
    }
    return loops;
}

void BuildSolidFromRings(sys::Solid2& out, const std::vector<std::vector<sys::Point3d>>& tops,
                         const std::vector<std::vector<sys::Point3d>>& sides,
                         const std::vector<std::vector<sys::Point3d>>& bottoms) {
    // Two passes are needed: all vertices are gathered and handed to the solid first, because the
    // faces built afterwards refer to the solid's own copies.
    std::vector<sys::Point3d> vertices;
    std::vector<std::vector<std::size_t>> rings[3];
    const std::vector<std::vector<sys::Point3d>>* lists[3] = {&tops, &sides, &bottoms};
    for (int l = 0; l < 3; ++l) {
        for (const std::vector<sys::Point3d>& ring : *lists[l]) {
            std::vector<std::size_t> indices;
            for (const sys::Point3d& p : ring) indices.push_back(AddVertex(vertices, p));
            rings[l].push_back(std::move(indices));
        }
    }
    out.SetVertices(vertices.data(), static_cast<int>(vertices.size()));
    // Sides are tagged 1, tops and bottoms 0, which DrawCutSolid reads back for colour and flags.
    // Rings of fewer than three points give no face.
    for (int l = 0; l < 3; ++l)
        for (const std::vector<std::size_t>& ring : rings[l])
            if (ring.size() > 2) AddFace(out, ring, l == 1 ? 1 : 0, l == 0);
}

// The direction u must have unit length, since from and to are distances along it. A segment index
// out of range leaves the solid unchanged.
void CQiangGouJian::BuildOpeningBox(sys::Solid2& out, const WallOpening& o, const sys::Point2d& u, int segment) const {
    if (segment < 0 || static_cast<std::size_t>(segment) >= path.size()) return;
    const sys::Point2d start = path[static_cast<std::size_t>(segment)].point;
    const sys::Point2d across = sys::Point2d(-u.y, u.x).Multiply(thickness / 2.0);
    const sys::Point3d n(across.x, across.y, 0.0);
    const sys::Point2d p2 = start.Add(u.Multiply(o.from));
    const sys::Point2d q2 = start.Add(u.Multiply(o.to));
    const sys::Point3d p(p2.x, p2.y, o.bottom), q(q2.x, q2.y, o.bottom);
    const sys::Point3d h(0.0, 0.0, o.height);
    // Corners 0 to 3 go round the bottom and 4 to 7 stand above them in the same order, so corner
    // i + 4 is directly over corner i.
    const sys::Point3d corners[8] = {p.Subtract(n), q.Subtract(n), q.Add(n), p.Add(n),
                                     p.Subtract(n).Add(h), q.Subtract(n).Add(h), q.Add(n).Add(h), p.Add(n).Add(h)};
    out.SetVertices(corners, 8);
    const sys::Point3d uu(u.x, u.y, 0.0);
    const sys::Point3d nn = n.Normalized();
    // Each index order runs counter-clockwise as seen from outside the box, in agreement with the
    // normal passed beside it; changing one means changing the other.
    AddBoxFace(out, 0, 3, 2, 1, sys::Point3d(0, 0, -1));
    AddBoxFace(out, 1, 2, 6, 5, uu);
    AddBoxFace(out, 4, 5, 6, 7, sys::Point3d(0, 0, 1));
    AddBoxFace(out, 0, 4, 7, 3, uu.Negated());
    AddBoxFace(out, 0, 1, 5, 4, nn.Negated());
    AddBoxFace(out, 3, 7, 6, 2, nn);
}

// Returns the index of the edge chosen for the label and writes the place at fraction f on it.
// Zero is also the answer for a bad run index or a run of fewer than two points, in which case the
// outputs are not written.
int HorizontalBarRunAnchor(int k, double f, CQiang_SPGangJin& bar, sys::Point2d* point, sys::Point2d* direction,
                           double* length) {
    if (k < 0 || k >= bar.RunCount()) return 0;
    const QiangBarPath& p = bar.RunPath(k);
    const std::size_t m = p.size();
    if (m < 2) return 0;
    auto evaluate = [&](std::size_t e) {
        const sys::Point2d a = p[e].point, b = p[e + 1].point;
        sys::Point2d at = a.Add(b.Subtract(a).Multiply(f));
        sys::Arc2d arc;
        if (std::fabs(p[e].bulge) > 0.001 && sys::Arc2d::FromBulge(a, b, p[e].bulge, arc)) {
            double a0 = arc.StartAngle(), a1 = arc.EndAngle();
            // Keeps the end angle above the start: 270 to 90 degrees becomes 270 to 450, and f =
            // 0.5 lands on 360.
            if (a1 < a0) a1 += kTwoPi;
            const double angle = a0 + (a1 - a0) * f;
            at = arc.Center().Add(sys::Point2d(std::cos(angle), std::sin(angle)).Multiply(arc.Radius()));
        }
        const double chord = b.Subtract(a).Length();
        if (point != nullptr) *point = at;
        if (length != nullptr) *length = chord;
        // For an edge of length 1 or less the direction is not written and keeps its previous
        // value.
        if (direction != nullptr && chord > 1.0) *direction = b.Subtract(a).Multiply(1.0 / chord);
    };
    // Edge 0 goes first so that its direction remains as a fallback when the edge chosen below is
    // too short to give one.
    evaluate(0);
    std::size_t e = 0;
    // With two edges the longer one is taken, and edge 0 when they are equal. From four points on
    // it is the middle one: 4 points give edge 1, 5 and 6 points give edge 2.
    if (m == 3 && p[0].point.Subtract(p[1].point).LengthSquared() < p[2].point.Subtract(p[1].point).LengthSquared())
        e = 1;
    else if (m >= 4)
        e = (m - 1) / 2;
    if (e != 0) evaluate(e);
    return static_cast<int>(e);
}

// The value passed in takes part in the comparison, so the caller must start it low enough; groups
// without vertices leave it as it was.
void MaxBarMark(const WallProfile& groups, std::int32_t& value) {
    for (const auto& group : groups)
        for (const QiangBarPath& bar : group)
            for (const QiangBarVertex& v : bar) value = std::max(value, v.mark);
}

// Here the starting value must be high enough: begun at 0, it would stay 0 over positive marks.
void MinBarMark(const WallProfile& groups, std::int32_t& value) {
    for (const auto& group : groups)
        for (const QiangBarPath& bar : group)
            for (const QiangBarVertex& v : bar) value = std::min(value, v.mark);
}

// Points are compared pairwise in order and may lie up to 10 apart, so the same path run backward
// does not usually match. Bulges and marks are not compared, and two empty paths are equal.
bool BarPathsNearlyEqual(const QiangBarPath& a, const QiangBarPath& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].point.Subtract(b[i].point).LengthSquared() > 100.0) return false;
    return true;
}

} // namespace durvane
