// The wall in the 3D views and in the DWG export.
//
// An arc loop (the four-vertex band of an arc segment) is drawn from its two tessellated arcs;
// a straight loop that holds openings is drawn as its solid with the opening boxes cut out,
// through the host's solid Boolean (without one the faces are drawn uncut).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/solid/loop_face.h"
#include "tolvek/sys/solid/solid2.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace durvane {

namespace {

// This bit gates the whole export: without it DrawInPenColor returns at once, so the two bits
// below do nothing on their own. A flag word of 0x180 draws the segment outlines and then the
// layout with its lower part alone.
constexpr std::uint32_t kExportWalls = 0x80;
constexpr std::uint32_t kExportLower = 0x100;
constexpr std::uint32_t kExportUpper = 0x200;
// Added to the flags of the face that closes a loop, on top of that face's own bits: a side
// flagged 1 that closes the loop goes out as 129.
constexpr std::uint64_t kLastFaceOfLoop = 128;

// One bulged edge is enough to send the whole loop down the arc path, where ArcBandPoints then
// insists on exactly four vertices.
bool Curved(const std::vector<sys::PolyVertex>& loop) {
    for (const sys::PolyVertex& v : loop)
        if (std::fabs(v.bulge) > 0.001) return true;
    return false;
}

void ClosedOutline(sys::WorldDraw& draw, const std::vector<sys::Point3d>& ring) {
    // The modulo joins the last point back to the first. A ring of fewer than two points draws
    // nothing.
    for (std::size_t k = 0; k < ring.size() && ring.size() > 1; ++k)
        draw.DrawLine3d(ring[k], ring[(k + 1) % ring.size()]);
}

// The normal points to the side from which a, b, c run counter-clockwise: (0,0,0), (1,0,0),
// (1,1,0) gives (0,0,1). It looks at a single corner, so at a reflex corner of a ring it comes out
// reversed, and callers with such rings correct the sign themselves.
sys::Point3d FaceNormal(const sys::Point3d& a, const sys::Point3d& b, const sys::Point3d& c) {
    return b.Subtract(a).Cross(c.Subtract(b)).Normalized();
}

void Face(sys::WorldDraw& draw, const std::vector<sys::Point3d>& points, const sys::Point3d& normal,
          std::uint64_t flags) {
    // Normal and flags are state of the draw target, so they have to be set before the polygon
    // they belong to.
    draw.SetNormal(normal);
    draw.SetFaceFlags(flags);
    draw.DrawPolygon(points.data(), static_cast<int>(points.size()));
}

// The two arcs of an arc loop (1 -> 2, then 3 -> 0) at the heights of one ring, m points each
// (the arcs of one band have the same sweep, so the same piece count). False for a loop that is
// not such a band.
bool ArcBandPoints(const std::vector<sys::PolyVertex>& loop, const std::vector<sys::Point3d>& ring,
                   std::vector<sys::Point3d>& out, std::size_t& m) {
    out.clear();
    // The ring supplies nothing but heights, read by the loop's vertex index, so ring[k] must lie
    // above or below loop[k]; extra ring points are ignored.
    if (loop.size() != 4 || ring.size() < 4) return false;
    const auto vertex = [&](std::size_t k) {
        // Heights lose their fraction toward zero here: 2999.7 becomes 2999.
        QiangBarVertex v(loop[k].point.x, loop[k].point.y, static_cast<std::int32_t>(std::trunc(ring[k].z)));
        v.bulge = loop[k].bulge;
        return v;
    };
    // The edges starting at vertices 1 and 3 are the ones ArcBand gives a bulge; the other two are
    // the straight ends across the wall and are not tessellated.
    if (!TessellateBulgeEdge(vertex(1), vertex(2), out)) return false;
    m = out.size();
    // The second arc is appended behind the first, so the total must be exactly 2m. A false result
    // can leave points in out and a value in m, so callers must drop both.
    if (!TessellateBulgeEdge(vertex(3), vertex(0), out) || out.size() != 2 * m || m < 2) return false;
    return true;
}

// The three lists run in parallel: index i is the same merged loop in each. Callers stop at the
// shortest list.
struct LoopFaces {
    std::vector<std::vector<sys::PolyVertex>> loops;
    WallFaceSet tops, bottoms;
};

// The quads of an arc band from its bottom arcs T and top arcs U (2m points each): bottom faces
// across the band, top faces, then the side faces all round; the first and last facet of each
// tessellated face carry 4 and 8, the closing side face 128 besides.
void DrawArcBand(sys::WorldDraw& draw, const std::vector<sys::Point3d>& t, const std::vector<sys::Point3d>& u,
                 std::size_t m) {
    // Points 0 to m-1 run along one face and m to n-1 come back along the other, so t[n-1-j] lies
    // across the wall from t[j]. With m = 3 the first bottom quad is t5, t4, t1, t0.
    const std::size_t n = 2 * m;
    // With m = 4 the three facets get 4, 0, 8. With m = 2 the single facet is both first and last
    // and gets 4, because that test comes first.
    const auto edgeFlags = [&](std::size_t j) -> std::uint64_t { return j == 0 ? 4 : j + 2 == m ? 8 : 0; };
    for (std::size_t j = 0; j + 1 < m; ++j) {
        const std::vector<sys::Point3d> quad{t[n - j - 1], t[n - j - 2], t[j + 1], t[j]};
        Face(draw, quad, FaceNormal(quad[0], quad[1], quad[2]), edgeFlags(j));
    }
    for (std::size_t j = 0; j + 1 < m; ++j) {
        // The corners run in the opposite sense to the bottom quads, which turns the normal the
        // other way.
        const std::vector<sys::Point3d> quad{u[j], u[j + 1], u[n - j - 2], u[n - j - 1]};
        Face(draw, quad, FaceNormal(quad[0], quad[1], quad[2]), edgeFlags(j));
    }
    // With m = 4 the eight sides get 5, 1, 9, 1, 5, 1, 9, 129: the fourth and the eighth are the
    // flat ends of the band, the rest are its two curved faces. With m = 2 the third side fits
    // both the m + 1 and the n - 1 rule, and the earlier one gives it 5.
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t next = j + 1 < n ? j + 1 : 0;
        const std::vector<sys::Point3d> quad{t[j], t[next], u[next], u[j]};
        // The first rule that holds decides.
        const std::uint64_t flags = j == 0           ? 5
                                    : next == m - 1  ? 9
                                    : next == m + 1  ? 5
                                    : next == n - 1  ? 9
                                    : next == 0      ? 1 | kLastFaceOfLoop
                                                     : 1;
        Face(draw, quad, FaceNormal(quad[0], quad[1], quad[2]), flags);
    }
}

// The loop's solid with every box cut out, its faces drawn with their holes: the opening's
// reveals and bottom (tags 2 and up) red, sides (tags 1 and 3) flagged 1, the last face 128
// besides. A Boolean that fails leaves the solid as it was before that box.
void DrawCutSolid(sys::WorldDraw& draw, sys::SolidFactory2& solids, sys::Solid2 solid,
                  const std::vector<sys::Solid2>& boxes, const sys::Color& own) {
    for (const sys::Solid2& box : boxes) {
        // Each cut goes into a fresh result and replaces the solid only on success, so a throw
        // halfway cannot leave a half-built solid behind. The next box is then cut from what the
        // earlier ones left.
        sys::Solid2 result;
        try {
            solids.Combine(solid, box, 2, result);
        } catch (const char*) {
            continue;
        }
        solid = std::move(result);
    }
    const std::vector<sys::SolidFace>& faces = solid.Faces();
    for (std::size_t k = 0; k < faces.size(); ++k) {
        const sys::SolidFace& face = faces[k];
        // Tags 0 and 1 are set by BuildSolidFromRings and 2 and 3 by the faces of the opening box,
        // so the tag tells which of the two solids a face came from.
        if (face.tag >= 2) draw.SetColor(255, 0, 0);
        else draw.SetColor(own.Red(), own.Green(), own.Blue());
        std::uint64_t flags = face.tag == 1 || face.tag == 3 ? 1 : 0;
        // This depends on the position in the face list and not on the tag, so a last face with
        // tag 3 carries 1 + 128 = 129.
        if (k + 1 == faces.size()) flags += kLastFaceOfLoop;
        draw.SetNormal(face.plane.normal);
        draw.SetFaceFlags(flags);
        sys::LoopFace loops;
        face.BuildLoops(loops);
        sys::PlanarFace planar;
        planar.loops = loops.loops;
        planar.plane = loops.plane;
        draw.DrawPolygonWithHoles(planar);
    }
}

// Everything is computed afresh from the segments as they stand, so a caller that rebuilds the
// segments must do so before calling this.
LoopFaces FacesOf(const CQiangGouJian& wall) {
    LoopFaces f;
    f.loops = wall.MergedLoops();
    WallBottomProfile(wall, f.bottoms, 0, -1);
    WallTopProfile(wall, f.tops, -1);
    return f;
}

} // namespace

void CQiangGouJian::DrawEdges3d(sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
    const LoopFaces f = FacesOf(*this);
    // A loop without a matching top or bottom entry is left out rather than read past the end of a
    // list.
    for (std::size_t i = 0; i < f.loops.size() && i < f.tops.size() && i < f.bottoms.size(); ++i) {
        if (Curved(f.loops[i])) {
            if (f.bottoms[i].empty() || f.tops[i].empty()) continue;
            const std::vector<sys::Point3d>& bottom = f.bottoms[i].front();
            const std::vector<sys::Point3d>& top = f.tops[i].front();
            std::vector<sys::Point3d> lower, upper;
            std::size_t m = 0, mu = 0;
            if (!ArcBandPoints(f.loops[i], bottom, lower, m) || !ArcBandPoints(f.loops[i], top, upper, mu)) continue;
            // Four uprights at the corners of the band, each from its bottom height to its top
            // height.
            for (std::size_t k = 0; k < 4; ++k) {
                const sys::Point2d& p = f.loops[i][k].point;
                draw->DrawLine3d(sys::Point3d(p.x, p.y, bottom[k].z), sys::Point3d(p.x, p.y, top[k].z));
            }
            for (const std::vector<sys::Point3d>* ring : {&bottom, &top}) {
                // Edges 0 to 1 and 2 to 3 are the straight ends across the wall; the two long
                // edges between them are drawn from the tessellated points below.
                for (const std::size_t k : {std::size_t{0}, std::size_t{2}}) {
                    const sys::Point2d& a = f.loops[i][k].point;
                    const sys::Point2d& b = f.loops[i][k + 1].point;
                    draw->DrawLine3d(sys::Point3d(a.x, a.y, (*ring)[k].z), sys::Point3d(b.x, b.y, (*ring)[k + 1].z));
                }
            }
            // Each half is drawn as an open chain. Joining point m-1 to point m would repeat the
            // end line already drawn.
            for (const std::vector<sys::Point3d>* arcs : {&lower, &upper})
                for (std::size_t half = 0; half < 2; ++half)
                    for (std::size_t k = 0; k + 1 < m; ++k)
                        draw->DrawLine3d((*arcs)[half * m + k], (*arcs)[half * m + k + 1]);
            continue;
        }
        for (const std::vector<sys::Point3d>& ring : f.tops[i]) ClosedOutline(*draw, ring);
        for (const std::vector<sys::Point3d>& ring : f.bottoms[i]) ClosedOutline(*draw, ring);
        WallFacePolygons sides;
        WallSideFaces(f.loops[i], f.tops[i], f.bottoms[i], sides);
        for (const std::vector<sys::Point3d>& side : sides) ClosedOutline(*draw, side);
    }
    const double half = thickness / 2.0;
    for (std::size_t i = 0; i < segments.size() && i + 1 < path.size(); ++i) {
        const sys::Point2d a = path[i].point;
        const sys::Point2d chord = path[i + 1].point.Subtract(a);
        const double l = chord.Length();
        // Coinciding path points have no direction, and dividing by their distance would spoil all
        // the coordinates below.
        if (!(l > 0.0)) continue;
        const sys::Point2d u = chord.Multiply(1.0 / l);
        // The left-hand offset to the wall's face: for u = (1, 0) and a thickness of 200 it is (0,
        // 100). The side factor of -1 mirrors it to the other face.
        const sys::Point2d g(-u.y * half, u.x * half);
        for (const WallOpening& o : segments[i].openings) {
            const sys::Point2d p0 = a.Add(u.Multiply(o.from)), p1 = a.Add(u.Multiply(o.to));
            for (const double side : {1.0, -1.0}) {
                const double gx = g.x * side, gy = g.y * side;
                // The opening's bottom is used directly as a height in the drawing; no floor
                // elevation is added to it.
                const std::vector<sys::Point3d> frame{{p0.x + gx, p0.y + gy, static_cast<double>(o.bottom)},
                                                      {p1.x + gx, p1.y + gy, static_cast<double>(o.bottom)},
                                                      {p1.x + gx, p1.y + gy, static_cast<double>(o.bottom) + o.height},
                                                      {p0.x + gx, p0.y + gy, static_cast<double>(o.bottom) + o.height}};
                ClosedOutline(*draw, frame);
            }
        }
    }
}

void CQiangGouJian::DrawSolid3d(sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const int kind = draw->Kind();
    // In these two kinds drawing changes the wall itself: its segment loops are rebuilt first, and
    // FacesOf below must come after that to pick up the new loops.
    if (kind == sys::kDrawKindMold || kind == sys::kDrawKindMoldNeighbour) RebuildSegments(true, true);
    draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
    const LoopFaces f = FacesOf(*this);
    for (std::size_t i = 0; i < f.loops.size() && i < f.tops.size() && i < f.bottoms.size(); ++i) {
        if (Curved(f.loops[i])) {
            if (f.bottoms[i].empty() || f.tops[i].empty()) continue;
            std::vector<sys::Point3d> t, u;
            std::size_t m = 0, mu = 0;
            // The side quads pair t[j] with u[j], so both heights need the same number of points.
            if (!ArcBandPoints(f.loops[i], f.bottoms[i].front(), t, m) ||
                !ArcBandPoints(f.loops[i], f.tops[i].front(), u, mu) || m != mu)
                continue;
            DrawArcBand(*draw, t, u, m);
            continue;
        }
        WallFacePolygons sides;
        WallSideFaces(f.loops[i], f.tops[i], f.bottoms[i], sides);
        // The boxes of the openings whose middle lies in this loop.
        std::vector<sys::Solid2> boxes;
        for (std::size_t w = 0; w < segments.size() && w + 1 < path.size(); ++w) {
            const sys::Point2d chord = path[w + 1].point.Subtract(path[w].point);
            const double l = chord.Length();
            if (!(l > 0.0)) continue;
            const sys::Point2d u = chord.Multiply(1.0 / l);
            for (const WallOpening& o : segments[w].openings) {
                const sys::Point2d middle = path[w].point.Add(u.Multiply((o.from + o.to) / 2.0));
                // Testing the middle alone gives an opening to the loop it mostly lies in: one
                // from 1000 to 2000 is tested at 1500 along the segment.
                if (PointInOutline(f.loops[i], middle) == 0) continue;
                boxes.emplace_back();
                BuildOpeningBox(boxes.back(), o, u, static_cast<int>(w));
            }
        }
        sys::Application* host = Host();
        sys::SolidFactory2* solids = host != nullptr ? host->GetCsgFactory2() : nullptr;
        // A loop without openings skips the Boolean and takes the plain path below, as do all
        // loops when the host or its solid factory is absent.
        if (!boxes.empty() && solids != nullptr) {
            std::vector<std::vector<sys::Point3d>> bottoms;
            // Reversed because AddFace corrects the direction of top faces only; a bottom ring's
            // normal follows its point order, and it has to look down and out of the solid.
            for (const std::vector<sys::Point3d>& ring : f.bottoms[i]) bottoms.emplace_back(ring.rbegin(), ring.rend());
            sys::Solid2 solid;
            BuildSolidFromRings(solid, f.tops[i], sides, bottoms);
            DrawCutSolid(*draw, *solids, std::move(solid), boxes, color_);
            // DrawCutSolid may finish on a red face, and the next loop expects the wall's own
            // colour.
            draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
            continue;
        }
        for (const std::vector<sys::Point3d>& ring : f.tops[i]) {
            if (ring.size() <= 2) continue;
            sys::Point3d n = FaceNormal(ring[0], ring[1], ring[2]);
            // At a reflex first corner the computed normal points down, so a top face is forced
            // upward; the bottoms below get the mirrored correction.
            if (n.z < 0) n = sys::Point3d(-n.x, -n.y, -n.z);
            Face(*draw, ring, n, 0);
        }
        for (const std::vector<sys::Point3d>& side : sides) {
            if (side.size() <= 2) continue;
            Face(*draw, side, FaceNormal(side.back(), side[0], side[1]), 1);
        }
        for (std::size_t k = 0; k < f.bottoms[i].size(); ++k) {
            std::vector<sys::Point3d> ring(f.bottoms[i][k].rbegin(), f.bottoms[i][k].rend());
            if (ring.size() <= 2) continue;
            sys::Point3d n = FaceNormal(ring[0], ring[1], ring[2]);
            if (n.z > 0) n = sys::Point3d(-n.x, -n.y, -n.z);
            Face(*draw, ring, n, k + 1 == f.bottoms[i].size() ? kLastFaceOfLoop : 0);
        }
    }
    draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
}

void CQiangGouJian::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || options == nullptr) return;
    // The options record: a leading word, then the flag word.
    std::uint32_t flags = 0;
    // The flag word is copied out bytewise, so the record needs no particular alignment, but it
    // must be at least two 32-bit words long.
    std::memcpy(&flags, static_cast<const unsigned char*>(options) + sizeof(std::uint32_t), sizeof flags);
    // Leaving before PushMatrix keeps the push and the pop at the end paired.
    if ((flags & kExportWalls) == 0) return;
    draw->PushMatrix();
    draw->SetColor(0, 0, 0);
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:墙边框"));
    // These are the segments' own loops, not the merged ones the 3D views use, so joints between
    // segments stay visible.
    for (const WallSegment& segment : segments)
        for (const WallLoopVertices& loop : segment.loops)
            if (!loop.empty()) draw->DrawBulgePolyline(loop.data(), static_cast<int>(loop.size()), 1.0, true);
    // Either bit calls for the layout, which takes the upper choice first and the lower second.
    if ((flags & (kExportLower | kExportUpper)) != 0)
        DrawLayout(draw, (flags & kExportUpper) != 0, (flags & kExportLower) != 0);
    // The key holds the text's address, valid only during this call.
    if (cad) draw->SetTextKey(0);
    draw->PopMatrix();
}

} // namespace durvane
