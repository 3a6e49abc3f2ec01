// The secondary wall's drawing: the plan with its translucent fill, opening marks, name label
// and lock hatch; the solid whose face flags the formwork collection reads (concrete sides 1,
// brick or block sides and the top 0, the last bottom face 128; facets of a curved face grouped
// between 4 and 8); the wireframe; the rebar view with the bars and ties as tubes; and the
// outline and name for the drawing export.
#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/top_face_edges.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/solid/loop_face.h"
#include "tolvek/sys/solid/solid2.h"
#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

namespace {

constexpr double kEdgeWidth = 1.0;
constexpr int kSolidFill = 0;
constexpr float kLabelWidthFactor = 0.7f;
constexpr int kLabelAlignment = 1;
// A bulge is the tangent of a quarter of the arc's sweep, so 0.01 is about 2.3 degrees. The plan
// draws openings on flatter segments as rectangles, while the outline already counts as curved
// above 0.001.
constexpr double kArcOpening = 0.01;
constexpr double kArcOutline = 0.001;
constexpr double kErciCggqiangGjDrawingPi = 3.14159265358979323846;
// The face flags are separate bits, so adding them gives the same result as OR as long as none is
// added twice. A new flag must take a free bit.
constexpr std::uint64_t kFaceFormwork = 1;
constexpr std::uint64_t kFaceGroupFirst = 4;
constexpr std::uint64_t kFaceGroupLast = 8;
constexpr std::uint64_t kFaceLast = 128;
constexpr double kBarRadius = 6.0;
constexpr double kBarBend = 10.0;
constexpr double kTieRadius = 4.0;
constexpr double kTieBend = 8.0;
constexpr int kTubeSegments = 10;
constexpr double kTieHook = 50.0;
constexpr double kAlongArc = 0.99;
constexpr double kTinyStep = 1.4901161193847656e-08; // 2^-26
// The tags that the faces of the cut body carry from the solid they came from.
constexpr std::intptr_t kWallCapTag = 0;  // the wall's top and bottom
// DrawCutSolid tells opening faces from wall faces by a tag greater than this one, so tags for
// opening faces must stay above it.
constexpr std::intptr_t kWallSideTag = 1; // its sides
constexpr std::intptr_t kSillTag = 2;     // an opening's face looking down
constexpr std::intptr_t kOpeningTag = 3;  // an opening's other faces

using Ring = std::vector<sys::Point3d>;

// Takes the first three points only, so they must not lie on one line. Points that run
// counter-clockwise seen from above give an upward normal: (0,0,0), (1,0,0), (1,1,0) gives
// (0,0,1).
sys::Point3d NormalOf(const sys::Point3d* q) {
    return q[1].Subtract(q[0]).Cross(q[2].Subtract(q[1])).Normalized();
}

void DrawClosed(sys::WorldDraw* draw, const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) draw->DrawLine3d(ring[i], ring[(i + 1) % ring.size()]);
}

void DrawChain(sys::WorldDraw* draw, const std::vector<sys::Point2d>& chain, double z) {
    // Written as i + 1 < size because size - 1 would wrap round on an empty chain.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        draw->DrawLine3d(sys::PointAtLevel(chain[i], z), sys::PointAtLevel(chain[i + 1], z));
}

// The plan band of an opening on an arc wall: from its start to its end along the axis arc,
// `e` to either side of it, as a closed bulge polygon.
struct ArcBand {
    sys::PolyVertex corners[4];
    sys::Point2d inner[2], outer[2]; // at the start and the end
    float bulge = 0.0f;
};

// The opening's start and end are lengths along the axis arc, so dividing by the radius turns them
// into angles. With radius 3000, start 600 and end 1800, i is 0.2, j is 0.6 and the bulge k is
// tan(0.1), about 0.1. The offset to each side is radial and leaves the sweep unchanged, so one
// bulge serves both edges.
ArcBand ArcOpeningBand(const sys::Arc2d& arc, bool positive, const ErCiOpening& o, double e) {
    const double i = o.start / arc.radius, j = o.end / arc.radius;
    const float k = static_cast<float>(std::tan((j - i) / 4.0));
    // A wall with a positive bulge runs from the arc's start angle upwards; one with a negative
    // bulge begins at the end angle and runs down. Index 0 is thus the opening's start in both
    // cases.
    const double a1 = positive ? arc.startAngle + i : arc.endAngle - i;
    const double a2 = positive ? arc.startAngle + j : arc.endAngle - j;
    const sys::Point2d u1(std::cos(a1), std::sin(a1)), u2(std::cos(a2), std::sin(a2));
    const sys::Point2d l = arc.center.Add(u1.Multiply(arc.radius)), m = arc.center.Add(u2.Multiply(arc.radius));
    ArcBand band;
    auto vertex = [](const sys::Point2d& p, float b) {
        sys::PolyVertex v(p);
        v.bulge = b;
        return v;
    };
    band.outer[0] = l.Add(u1.Multiply(e));
    band.inner[0] = l.Subtract(u1.Multiply(e));
    band.outer[1] = m.Add(u2.Multiply(e));
    band.inner[1] = m.Subtract(u2.Multiply(e));
    band.bulge = k;
    // The polygon follows the outer edge counter-clockwise with bulge k, crosses over, and comes
    // back along the inner edge clockwise with -k. For a negative wall the start and end swap
    // places, because its end is at the smaller angle.
    if (positive) {
        band.corners[0] = vertex(band.outer[0], k);
        band.corners[1] = vertex(band.outer[1], 0.0f);
        band.corners[2] = vertex(band.inner[1], -k);
        band.corners[3] = vertex(band.inner[0], 0.0f);
    } else {
        band.corners[0] = vertex(band.outer[1], k);
        band.corners[1] = vertex(band.outer[0], 0.0f);
        band.corners[2] = vertex(band.inner[0], -k);
        band.corners[3] = vertex(band.inner[1], 0.0f);
    }
    return band;
}

} // namespace

void ErCiCGGQiangGj::DrawInMode(sys::WorldDraw* draw, int renderMode, int colorMode) {
    switch (renderMode) {
    case 0: DrawPlan(draw, colorMode); break;
    case 1: DrawSolid(draw); break;
    case 2: DrawWireframe(draw); break;
    case 3: DrawRebarView(draw, colorMode); break;
    default: break;
    }
}

void ErCiCGGQiangGj::DrawPlan(sys::WorldDraw* draw, int colorMode) {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    const QiangSetting& settings = ModuleWallSettings();
    const int n = static_cast<int>(outline.size());
    // The outline is empty for a path of fewer than two nodes, and then neither the edge nor the
    // fill is drawn.
    if (n > 0) {
        draw->DrawBulgePolyline(outline.data(), n, kEdgeWidth, true);
        draw->DrawPolyline2d(outline.data(), n, kSolidFill, settings.OpacityFactor());
    }
    if (path.size() >= 2) {
        draw->SetColor(255, 255, 255);
        const sys::Point2d ps = path[0].vertex.point, d = Direction(), nrm = d.Perpendicular();
        sys::Arc2d arc;
        // The arc is filled only when the bulge passes the threshold, and is used only when
        // arcBand is true. If no arc can be made, the openings fall back to rectangles.
        const bool arcBand = std::fabs(path[0].vertex.bulge) > kArcOpening &&
                             sys::Arc2d::FromBulge(ps, path[1].vertex.point, path[0].vertex.bulge, arc);
        for (const ErCiOpening& o : path[0].openings) {
            if (arcBand) {
                // A quarter of the width to each side makes the mark half as wide as the wall: 50
                // each way, 100 in all, for a width of 200.
                const ArcBand band = ArcOpeningBand(arc, path[0].vertex.bulge > 0, o, width * 0.25);
                draw->DrawBulgePolyline(band.corners, 4, kEdgeWidth, true);
                continue;
            }
            const sys::Point2d a = ps.Add(d.Multiply(o.start)), b = ps.Add(d.Multiply(o.end));
            // The offset is cut to a whole number here: a width of 250 gives 62, not 62.5.
            const sys::Point2d q = nrm.Multiply(static_cast<int>(width * 0.25));
            const sys::Point2d corners[4] = {a.Subtract(q), b.Subtract(q), b.Add(q), a.Add(q)};
            for (int i = 0; i < 4; ++i) draw->DrawLine2d(corners[i], corners[(i + 1) % 4]);
        }
    }
    if (ModuleDisplayToggles().ShowWallNames != 0 && path.size() >= 2 && settings.ShowItem(kShowNames, colorMode == 1)) {
        draw->SetColor(191, 54, 170);
        DrawLabel(draw);
    }
    if (locked && n > 0) DrawLockHatch(draw);
}

void ErCiCGGQiangGj::HatchRing(std::vector<sys::Point2d>& ring) const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::PolyVertex& v = outline[i];
        // An arc side adds its tessellated points; a straight side, or an arc that cannot be
        // tessellated, adds just its first corner, so no side goes missing from the ring.
        if (std::fabs(v.bulge) <= kArcOutline || !TessellateBulgeEdge2d(v, outline[(i + 1) % n].point, ring))
            ring.push_back(v.point);
    }
}

// Does not check the path itself; both callers first make sure that it has two nodes.
void ErCiCGGQiangGj::DrawLabel(sys::WorldDraw* draw) const {
    double angle = 0.0;
    const sys::Point2d at = LabelPosition(&angle);
    draw->DrawText(sys::PointAtLevel(at, 0.0), name.c_str(),
                   static_cast<float>(ModuleWallSettings().NameTextHeight), static_cast<float>(angle),
                   kLabelAlignment, kLabelWidthFactor);
}

// Appends the first arc's points and then the second's, which run back the other way, so that
// point i faces point 2c - 1 - i across the wall, c being the points per arc. Nothing is appended
// until all checks have passed, so a false answer leaves both vectors as they were.
bool ErCiCGGQiangGj::ArcRings(std::vector<sys::Point3d>& bottom, std::vector<sys::Point3d>& top) const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    if (outline.size() != 4 || std::fabs(outline[1].bulge) <= kArcOutline) return false;
    std::vector<sys::Point2d> plan;
    if (!TessellateBulgeEdge2d(outline[1], outline[2].point, plan)) return false;
    const std::size_t first = plan.size();
    // Both arcs must give the same number of points, or the pairing across the wall would break.
    if (!TessellateBulgeEdge2d(outline[3], outline[0].point, plan) || plan.size() != 2 * first) return false;
    // The top of an arc wall is level: this height comes from the storey and the offset alone, and
    // TopRings is not asked.
    const double z = static_cast<double>(StoreyHeight()) + topOffset;
    for (const sys::Point2d& p : plan) {
        bottom.push_back(sys::PointAtLevel(p, bottomOffset));
        top.push_back(sys::PointAtLevel(p, z));
    }
    return true;
}

// Takes one of three ways: an arc wall in facets, a wall with openings through DrawCutSolid, or a
// plain body face by face. Each way puts kFaceLast on the last face it draws, so a face added to
// any of them must go before that one.
void ErCiCGGQiangGj::DrawSolid(sys::WorldDraw* draw) const {
    const std::uint64_t concrete = material == L"混凝土" ? kFaceFormwork : 0;
    auto face = [&](const sys::Point3d* q, int count, std::uint64_t flags, sys::Point3d normal) {
        draw->SetNormal(normal);
        draw->SetFaceFlags(flags);
        draw->DrawPolygon(q, count);
    };
    std::vector<sys::Point3d> f, g;
    if (ArcRings(f, g)) {
        // With c = 3 the points 0 to 2 are the first arc and 3 to 5 the second. The first bottom
        // facet is then 5, 4, 1, 0, and the matching top facet 0, 1, 4, 5, wound the opposite way
        // so that the two normals point apart.
        const std::size_t c = f.size() / 2;
        // A face of one facet is its first and its last: it opens and closes its group at once.
        const auto group = [](bool first, bool last) {
            return (first ? kFaceGroupFirst : 0) | (last ? kFaceGroupLast : 0);
        };
        for (std::size_t i = 0; i + 1 < c; ++i) {
            const std::uint64_t flags = group(i == 0, i + 2 == c);
            const sys::Point3d bottom[4] = {f[2 * c - i - 1], f[2 * c - i - 2], f[i + 1], f[i]};
            face(bottom, 4, flags, NormalOf(bottom));
        }
        for (std::size_t i = 0; i + 1 < c; ++i) {
            const std::uint64_t flags = group(i == 0, i + 2 == c);
            const sys::Point3d top[4] = {g[i], g[i + 1], g[2 * c - i - 2], g[2 * c - i - 1]};
            face(top, 4, flags, NormalOf(top));
        }
        for (std::size_t i = 0; i < 2 * c; ++i) {
            const std::size_t t = (i + 1) % (2 * c);
            // With c = 3 the facets starting at 0 and 3 open a group and those starting at 1 and 4
            // close one. The facets starting at 2 and 5 are the wall's flat ends and belong to no
            // group; the one at 5 wraps round to point 0 and is the last face.
            std::uint64_t flags = group(i == 0 || t == c + 1, t == c - 1 || t == 2 * c - 1);
            if (t == 0) flags |= kFaceLast;
            const sys::Point3d side[4] = {f[i], f[t], g[t], g[i]};
            face(side, 4, flags + concrete, NormalOf(side));
        }
        return;
    }
    // Cutting needs the host's solid factory. Without it the wall is drawn below as a whole body,
    // its openings left uncut.
    if (!path[0].openings.empty()) {
        sys::Application* app = Host();
        if (sys::SolidFactory2* solids = app != nullptr ? app->GetCsgFactory2() : nullptr) {
            DrawCutSolid(draw, *solids, concrete != 0);
            return;
        }
    }
    const Ring bottom = BottomRing();
    std::vector<Ring> tops;
    const bool underRoof = TopRings(tops);
    if (bottom.size() < 3 || tops.empty()) return;
    for (const Ring& top : tops) {
        if (top.size() <= 2) continue;
        sys::Point3d normal = NormalOf(top.data());
        // A top piece may come in either winding, so the normal is turned to point up whatever the
        // order of its points.
        if (normal.z < 0) normal = normal.Negated();
        face(top.data(), static_cast<int>(top.size()), 0, normal);
    }
    // Under roofs the sides stand on the top pieces' outer edges, down to the wall's bottom.
    if (underRoof) {
        for (const TopEdge& edge : TopBoundaryEdges(tops)) {
            const sys::Point3d side[4] = {sys::Point3d(edge.a.x, edge.a.y, bottomOffset),
                                          sys::Point3d(edge.b.x, edge.b.y, bottomOffset), edge.b, edge.a};
            const sys::Point2d d = sys::Point2d(edge.b.x - edge.a.x, edge.b.y - edge.a.y).Normalized();
            // The right-hand side of the edge is the outside when the pieces run counter-clockwise
            // from above: an edge along +x gets the normal (0, -1, 0).
            face(side, 4, concrete, sys::Point3d(d.y, -d.x, 0));
        }
    }
    const Ring& top = tops.front();
    // Pairs bottom and top corners by index, hence the test for equal sizes. Under roofs the loop
    // does not run, because the sides have been drawn from the top edges already.
    for (std::size_t i = 0; !underRoof && i < bottom.size() && top.size() == bottom.size(); ++i) {
        const std::size_t j = (i + 1) % bottom.size();
        const sys::Point3d side[4] = {bottom[i], bottom[j], top[j], top[i]};
        // Down the side crossed with along the bottom edge: an edge along +x gives (0, -1, 0), the
        // same outward side as under roofs.
        const sys::Point3d normal = side[0].Subtract(side[3]).Cross(side[1].Subtract(side[0])).Normalized();
        face(side, 4, concrete, normal);
    }
    // Reversed so that the ring's winding agrees with a face that looks down.
    const Ring down(bottom.rbegin(), bottom.rend());
    sys::Point3d normal = NormalOf(down.data());
    if (normal.z > 0) normal = normal.Negated();
    face(down.data(), static_cast<int>(down.size()), kFaceLast, normal);
}

// The vector u must have unit length, since the distances along the wall multiply it. The box is
// exactly as wide as the wall. Its base is the opening's own level, with bottomOffset not added:
// bottom 900 and height 1500 give a box from 900 to 2400 even when the wall starts at 100.
void ErCiCGGQiangGj::OpeningSolid(sys::Solid2& solid, const ErCiOpening& opening, const sys::Point2d& u) const {
    if (path.empty()) return;
    const sys::Point2d origin = path[0].vertex.point;
    const sys::Point2d r = u.Perpendicular().Multiply(width * 0.5);
    const sys::Point2d p = origin.Add(u.Multiply(opening.start)), q = origin.Add(u.Multiply(opening.end));
    const sys::Point2d box[4] = {p.Subtract(r), q.Subtract(r), q.Add(r), p.Add(r)};
    solid.BuildPrism(box, box, 4, opening.bottom, opening.height, kOpeningTag);
    // A face looking down is the opening's sill once cut out: no formwork there.
    for (sys::SolidFace& face : solid.Faces()) face.tag = face.plane.normal.z < -0.99 ? kSillTag : kOpeningTag;
}

// Vertices 0 to n - 1 are the ring at the bottom level and n to 2n - 1 the top piece, so vertex n
// + i stands straight above vertex i. Early returns leave the solid without faces, which is how
// DrawCutSolid knows to skip the piece.
void ErCiCGGQiangGj::SolidUnderTop(sys::Solid2& solid, const std::vector<sys::Point3d>& top, double bottom) {
    solid = sys::Solid2();
    const std::size_t n = top.size();
    if (n < 3) return;
    std::vector<sys::Point3d> points;
    points.reserve(2 * n);
    for (const sys::Point3d& p : top) points.emplace_back(p.x, p.y, bottom);
    for (const sys::Point3d& p : top) {
        // A piece that reaches down to the bottom has no body there.
        if (p.z <= bottom + 1.0) return;
        points.push_back(p);
    }
    // All vertices are set in one go before any face is made, because the edges are built from the
    // pointers that Vertex returns.
    solid.SetVertices(points.data(), static_cast<int>(2 * n));
    const auto v = [&solid](std::size_t i) { return solid.Vertex(static_cast<int>(i)); };
    std::vector<sys::SolidFace>& faces = solid.Faces();
    sys::SolidFace base;
    base.plane = sys::Plane3d(sys::Point3d(0, 0, -1), *v(0));
    base.tag = kWallCapTag;
    // The base runs backwards, for n = 4 as 3-2, 2-1, 1-0 and 0-3. Each edge shared with a side is
    // thus passed once in each direction, and the base's loop suits its downward plane.
    for (std::size_t i = n - 1; i > 0; --i) base.edges.emplace_back(v(i), v(i - 1));
    base.edges.emplace_back(v(0), v(n - 1));
    faces.push_back(std::move(base));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        sys::SolidFace side;
        // Along the bottom edge crossed with straight up points outwards for a counter-clockwise
        // piece. This is why the winding of the top matters.
        const sys::Point3d normal = v(j)->Subtract(*v(i)).Cross(v(n + i)->Subtract(*v(i))).Normalized();
        side.plane = sys::Plane3d(normal, *v(i));
        side.tag = kWallSideTag;
        side.edges = {{v(i), v(j)}, {v(j), v(n + j)}, {v(n + j), v(n + i)}, {v(n + i), v(i)}};
        faces.push_back(std::move(side));
    }
    sys::SolidFace cover;
    sys::Point3d normal = NormalOf(top.data());
    if (normal.z < 0) normal = normal.Negated();
    cover.plane = sys::Plane3d(normal, *v(n));
    cover.tag = kWallCapTag;
    for (std::size_t i = 0; i < n; ++i) cover.edges.emplace_back(v(n + i), v(n + (i + 1) % n));
    faces.push_back(std::move(cover));
}

// Builds the whole body first, then takes the openings out one at a time, and only then draws what
// is left. The body is replaced only by a finished result, so a failed step never leaves it half
// changed.
void ErCiCGGQiangGj::DrawCutSolid(sys::WorldDraw* draw, sys::SolidFactory2& solids, bool concrete) const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    if (outline.size() != 4) return;
    std::vector<sys::Point2d> ring;
    // Bulges are dropped here: DrawSolid comes this way only after ArcRings has turned the wall
    // down.
    for (const sys::PolyVertex& v : outline) ring.push_back(v.point);
    sys::Solid2 wall;
    std::vector<Ring> tops;
    if (TopRings(tops)) {
        // Under roofs the body is the union of the solids under the top pieces.
        for (const Ring& piece : tops) {
            sys::Solid2 under;
            SolidUnderTop(under, piece, bottomOffset);
            if (under.Faces().empty()) continue;
            // The first piece with a body starts the wall, as there is nothing yet to join it to.
            if (wall.Faces().empty()) {
                wall = std::move(under);
                continue;
            }
            sys::Solid2 joined;
            try {
                solids.Combine(wall, under, 0, joined);
            } catch (const char*) {
                continue; // a union that fails leaves the piece out
            }
            // A union that comes back empty is ignored as well, so the body gathered so far is
            // kept.
            if (!joined.Faces().empty()) wall = std::move(joined);
        }
    } else {
        const double top = static_cast<double>(StoreyHeight()) + topOffset;
        // The prism takes a base level and a height, not a top level. Storey 3000, top offset -100
        // and bottom offset 50 give a top of 2900 and a height of 2850. All faces start as sides,
        // and the loop below tags the level ones as caps.
        wall.BuildPrism(ring.data(), ring.data(), 4, bottomOffset, top - bottomOffset, kWallSideTag);
        for (sys::SolidFace& face : wall.Faces())
            face.tag = std::fabs(face.plane.normal.z) > 0.99 ? kWallCapTag : kWallSideTag;
    }
    if (wall.Faces().empty()) return;
    const sys::Point2d u = Direction();
    for (const ErCiOpening& o : path[0].openings) {
        sys::Solid2 box, result;
        OpeningSolid(box, o, u);
        if (box.Faces().empty()) continue;
        try {
            solids.Combine(wall, box, 2, result);
        } catch (const char*) {
            continue; // a Boolean that fails leaves the body as it was before it
        }
        wall = std::move(result);
    }
    const std::vector<sys::SolidFace>& faces = wall.Faces();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const sys::SolidFace& face = faces[i];
        // The colour is set for every face, since a red opening face may be followed by one of the
        // wall's own.
        if (face.tag > kWallSideTag) draw->SetColor(255, 0, 0);
        else draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
        // In a concrete wall the sides and the opening faces tagged kOpeningTag count as formwork;
        // the caps and the faces tagged kSillTag do not.
        std::uint64_t flags = concrete && face.tag != kWallCapTag && face.tag != kSillTag ? kFaceFormwork : 0;
        if (i + 1 == faces.size()) flags += kFaceLast;
        draw->SetFaceFlags(flags);
        draw->SetNormal(face.plane.normal);
        sys::LoopFace loops;
        // A wall side with an opening inside it has more than one loop, so faces are drawn as
        // polygons with holes.
        face.BuildLoops(loops);
        sys::PlanarFace planar;
        planar.loops = loops.loops;
        planar.plane = loops.plane;
        draw->DrawPolygonWithHoles(planar);
    }
}

void ErCiCGGQiangGj::DrawWireframe(sys::WorldDraw* draw) const {
    if (path.size() < 2) return;
    std::vector<sys::Point3d> f, g;
    sys::Arc2d arc;
    if (ArcRings(f, g)) {
        const std::size_t c = f.size() / 2;
        // The verticals stand at the ends of the two arcs only: with c = 5 these are points 0, 4,
        // 5 and 9. Facet joints in between get no vertical line.
        for (std::size_t i : {std::size_t{0}, c - 1, c, 2 * c - 1}) draw->DrawLine3d(f[i], g[i]);
        for (const Ring* ring : {&f, &g}) {
            draw->DrawLine3d((*ring)[c - 1], (*ring)[c]);
            draw->DrawLine3d((*ring)[2 * c - 1], (*ring)[0]);
            for (std::size_t i = 0; i + 1 < c; ++i) {
                draw->DrawLine3d((*ring)[i], (*ring)[i + 1]);
                draw->DrawLine3d((*ring)[c + i], (*ring)[c + i + 1]);
            }
        }
    } else {
        const Ring bottom = BottomRing();
        std::vector<Ring> tops;
        const bool underRoof = TopRings(tops);
        for (const Ring& top : tops) DrawClosed(draw, top);
        DrawClosed(draw, bottom);
        if (!underRoof && !tops.empty() && tops.front().size() == bottom.size())
            for (std::size_t i = 0; i < bottom.size(); ++i) draw->DrawLine3d(bottom[i], tops.front()[i]);
        // Under roofs a corner's vertical goes up to the top point over it.
        for (std::size_t i = 0; underRoof && i < bottom.size(); ++i) {
            const sys::Point3d* over = nullptr;
            // Takes the first top point within 1 of the corner in both x and y, not the highest
            // one. A corner with no such point gets no vertical.
            for (const Ring& top : tops)
                for (const sys::Point3d& q : top)
                    if (over == nullptr && std::fabs(q.x - bottom[i].x) < 1 && std::fabs(q.y - bottom[i].y) < 1) over = &q;
            if (over != nullptr) draw->DrawLine3d(bottom[i], *over);
        }
    }
    const bool isArc = FirstArc(arc);
    const sys::Point2d ps = path[0].vertex.point, d = Direction(), nrm = d.Perpendicular();
    for (const ErCiOpening& o : path[0].openings) {
        const double z0 = o.bottom, z1 = static_cast<double>(o.bottom) + o.height;
        if (isArc) {
            const ArcBand band = ArcOpeningBand(arc, path[0].vertex.bulge > 0, o, width * 0.25);
            for (const sys::Point2d& p : {band.inner[0], band.inner[1], band.outer[0], band.outer[1]})
                draw->DrawLine3d(sys::PointAtLevel(p, z0), sys::PointAtLevel(p, z1));
            for (int side = 0; side < 2; ++side) {
                const sys::Point2d* ends = side == 0 ? band.inner : band.outer;
                sys::PolyVertex from(ends[0]);
                // Both edges run from the opening's start to its end, which is clockwise on a wall
                // with a negative bulge. The band's bulge is positive when the end lies beyond the
                // start, so the sign is put back here.
                from.bulge = path[0].vertex.bulge > 0 ? band.bulge : -band.bulge;
                std::vector<sys::Point2d> chain;
                // When the arc cannot be tessellated, the chord between the ends stands in for it.
                if (!TessellateBulgeEdge2d(from, ends[1], chain)) chain = {ends[0], ends[1]};
                DrawChain(draw, chain, z0);
                DrawChain(draw, chain, z1);
            }
            continue;
        }
        const sys::Point2d a = ps.Add(d.Multiply(o.start)), b = ps.Add(d.Multiply(o.end));
        // One rectangle on each face of the wall, half the width from the axis.
        for (const double side : {width * 0.5, -width * 0.5}) {
            const sys::Point2d off = nrm.Multiply(side);
            const sys::Point3d q[4] = {sys::PointAtLevel(a.Add(off), z0), sys::PointAtLevel(b.Add(off), z0),
                                       sys::PointAtLevel(b.Add(off), z1), sys::PointAtLevel(a.Add(off), z1)};
            for (int i = 0; i < 4; ++i) draw->DrawLine3d(q[i], q[(i + 1) % 4]);
        }
    }
}

void ErCiCGGQiangGj::DrawRebarView(sys::WorldDraw* draw, int colorMode) const {
    if (path.size() < 2) return;
    DrawWireframe(draw);
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else draw->SetColor(255, 0, 255);
    sys::Arc2d wallArc;
    const bool arcWall = FirstArc(wallArc);
    // Only barItems are drawn; the far-face copies in derivedItems do not appear in this view.
    for (const ErCiXYJ& item : barItems) {
        sys::Point3d step;
        std::vector<std::vector<sys::Point3d>> lines;
        if (!(arcWall ? item.ArcPolylines(step, lines) : item.StraightPolylines(step, lines))) continue;
        auto tube = [&](const std::vector<sys::Point3d>& line) {
            draw->DrawTube(kBarRadius, kBarBend, line.data(), static_cast<int>(line.size()), kTubeSegments, false);
        };
        // Items with a count bring their lines already in place, so each is drawn once. Count 0
        // means a row, whose lines are repeated at every position below.
        if (item.count != 0) {
            for (const auto& line : lines) tube(line);
            continue;
        }
        if (!arcWall || std::fabs(item.direction.x) > kAlongArc) {
            // With no step direction all bars of the row would fall on one spot.
            if (step.Length() < kTinyStep) continue;
            std::vector<std::int32_t> positions;
            item.Positions(positions);
            draw->PushMatrix();
            // The moves add up inside one pushed matrix, so each one is the difference from the
            // bar before. The lines start at the row offset: offset 50 with positions 50, 250 and
            // 450 gives moves of 0, 200 and 200.
            double previous = static_cast<std::int32_t>(item.RowOffset());
            for (std::int32_t p : positions) {
                draw->TranslateBy(step.Multiply(p - previous));
                previous = p;
                for (const auto& line : lines) tube(line);
            }
            draw->PopMatrix();
            continue;
        }
        // A row across an arc wall: the bar turned about the centre to each plan position, by
        // where its main leg starts (after its start legs, the hook among them): the hook's
        // inner point would turn a hooked bar by the hook's leg instead of its own.
        std::vector<std::vector<sys::Point2d>> plan;
        item.ArcPlanPositions(plan);
        // One start bend and a hook make two points before the main leg, so the leg starts at
        // index 2.
        const std::size_t first = item.startBends.size() + (item.startHook != 0 ? 1 : 0);
        for (std::size_t j = 0; j < plan.size() && j < lines.size(); ++j) {
            if (first >= lines[j].size()) continue;
            const sys::Point3d p = lines[j][first];
            const double a0 = std::atan2(p.y - wallArc.center.y, p.x - wallArc.center.x);
            for (const sys::Point2d& q : plan[j]) {
                draw->PushMatrix();
                // Read from the bottom up: the leg's start goes to the origin, the bar is turned
                // about the vertical, and the start goes to its plan position. A bar at angle 0.1
                // meant for 0.5 turns by 0.4. The height stays as it was.
                draw->Translate(q.x, q.y, 0.0);
                draw->Rotate(std::atan2(q.y - wallArc.center.y, q.x - wallArc.center.x) - a0, sys::Point3d(0, 0, 1));
                draw->Translate(-p.x, -p.y, 0.0);
                tube(lines[j]);
                draw->PopMatrix();
            }
        }
    }
    if (!ties.tie.IsValid()) return;
    const double dia = ties.tie.bar.DiameterInt();
    // Chosen so that the straight leg from kTieHook - s to s is the tie length less two diameters.
    // Length 200 and diameter 6 give s = 119 and a leg from -69 to 119, which is 188 long.
    const double s = (ties.TieLength() - 2 * dia + kTieHook) * 0.5;
    sys::Point3d shape[4] = {{-kTieHook, kTieHook - s, 0}, {0, kTieHook - s, 0}, {0, s, 0}, {-kTieHook, s - kTieHook, 0}};
    const sys::Point3d hookAxis(0, -1, 0);
    // Turns only the two hook ends by 45 degrees out of the plan; their y stays the same because
    // the axis lies along y.
    shape[0].RotateAboutAxis(hookAxis, kErciCggqiangGjDrawingPi / 4);
    shape[3].RotateAboutAxis(hookAxis, kErciCggqiangGjDrawingPi / 4);
    std::vector<sys::Point3d> points;
    ties.TiePoints(points);
    sys::Arc2d arc;
    const bool isArc = FirstArc(arc);
    const double along = Direction().Angle();
    for (const sys::Point3d& p : points) {
        draw->PushMatrix();
        draw->Translate(p.x, p.y, p.z);
        // The tie's leg lies along y, so turning by the wall's angle sets it across a straight
        // wall. On an arc wall it must point along the radius: a point at 90 degrees from the
        // centre needs no turn, hence the quarter turn taken off.
        const double turn = isArc ? std::atan2(p.y - arc.center.y, p.x - arc.center.x) - kErciCggqiangGjDrawingPi / 2 : along;
        draw->Rotate(turn, sys::Point3d(0, 0, 1));
        draw->DrawTube(kTieRadius, kTieBend, shape, 4, kTubeSegments, false);
        draw->PopMatrix();
    }
}

void ErCiCGGQiangGj::DrawExportLabel(sys::WorldDraw* draw) const {
    if (path.size() >= 2) DrawLabel(draw);
}

void ErCiCGGQiangGj::DrawExportOutline(sys::WorldDraw* draw) const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    // Bulges go along with the vertices, so the sides of an arc wall are exported as arcs and not
    // as chords.
    if (!outline.empty()) draw->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), kEdgeWidth, true);
}

} // namespace durvane
