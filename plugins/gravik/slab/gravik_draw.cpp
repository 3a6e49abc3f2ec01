// How a slab draws itself: the coloured plan with its number and openings, the solid between
// its bottom and top, the top outline, and its number and openings in the DWG export.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "host/shell/geometry_factories.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_body_ring.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/plugin/bulge_polygon_area.h"
#include "tolvek/sys/plugin/host_edition.h"
#include "tolvek/sys/solid/loop_face.h"
#include "tolvek/sys/solid/solid2.h"

namespace gravik {

namespace {

// In plan area, square millimetres; below it render mode 1 draws nothing.
constexpr double kSmallestSolidArea = 1000.0;
constexpr std::uint32_t kExportSlabTexts = 0x1000;
// Set in the item number of an opening, so that the first opening, index 0, differs from the 0
// that ends an item. Opening 2 becomes 0x80000002.
constexpr std::uint64_t kOpeningItem = 0x80000000u;

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb kOutline{160, 32, 240};
constexpr Rgb kGrid{255, 255, 224};
constexpr Rgb kDeep{132, 161, 165};
constexpr Rgb kLowered{162, 181, 205};
constexpr Rgb kLevel{192, 211, 235};
constexpr Rgb kRaised{222, 241, 255};
constexpr Rgb kNumber{201, 24, 201};
constexpr Rgb kOpening{0, 0, 255};
constexpr Rgb kOpeningMode2{0, 0, 251};
constexpr Rgb kHole{1, 1, 1};
constexpr Rgb kExportNumber{255, 0, 255};
constexpr Rgb kCutFace{255, 0, 0};

void Set(sys::WorldDraw& draw, Rgb c) {
    draw.SetColor(c.r, c.g, c.b);
}

void SelectLayer(sys::WorldDraw& draw, const wchar_t* layer) {
    // Layers matter for CAD output only; other kinds of drawing pass through unchanged.
    if (draw.Kind() == sys::kDrawKindCad) draw.SetTextKey(sys::CadLayerKey(layer));
}

// The depth test comes first, so a lowered slab at -300 is still kDeep. At -299 it is kLowered,
// and the lowered mark keeps that colour even at offset 0 or above.
Rgb PlanFill(std::int32_t offset, bool lowered) {
    if (offset < -299) return kDeep;
    if (lowered || offset < 0) return kLowered;
    return offset == 0 ? kLevel : kRaised;
}

bool IsCircle(const std::vector<sys::PolyVertex>& opening) {
    // The single vertex holds the centre as its point and the radius as its bulge.
    return opening.size() == 1;
}

// n points a quarter of the sagitta outside the circle, counter-clockwise from the +x axis.
std::vector<sys::Point2d> CirclePolygon(const sys::Point2d& centre, float radius, int n) {
    const double c = std::cos(2 * std::numbers::pi / n);
    // With radius 100 and 36 points, r is about 100.38, which puts the middle of each side at
    // about 100.00: the sides touch the circle instead of cutting inside it.
    const float r = static_cast<float>(radius + (radius - radius * c) / 4);
    std::vector<sys::Point2d> points;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        points.emplace_back(centre.x + r * std::cos(t), centre.y + r * std::sin(t));
    }
    return points;
}

// The opening as the cut's polygon, counter-clockwise, its points within 2 of the outline
// moved onto it so that the cut runs through the edge.
std::vector<sys::Point2d> CutPolygon(const std::vector<sys::PolyVertex>& opening, const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::Point2d> points;
    if (IsCircle(opening)) {
        points = CirclePolygon(opening[0].point, opening[0].bulge, 36);
    } else if (opening.size() >= 3) {
        for (auto v = opening.rbegin(); v != opening.rend(); ++v) points.push_back(v->point);
    }
    // Evens out the direction, whichever way the opening was drawn. For an unusable count of
    // vertices the list is empty and the caller skips it.
    if (sys::PolygonArea(points.data(), static_cast<int>(points.size())) < 0) std::reverse(points.begin(), points.end());
    const std::size_t n = outline.size();
    for (sys::Point2d& p : points) {
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d& a = outline[i].point;
            const sys::Point2d& b = outline[(i + 1) % n].point;
            // A corner of the outline ends the search for this point. A snap to an edge does not,
            // so a point moved onto one edge can still go on to a corner or an edge that follows.
            if (p.Subtract(a).Length() < 2.0) {
                p = a;
                break;
            }
            sys::Bound2d box(a, b);
            // Widened by the tolerance, because the box of a horizontal or vertical edge has no
            // width and would miss points just beside it.
            box.min = box.min.Subtract(sys::Point2d(2, 2));
            box.max = box.max.Add(sys::Point2d(2, 2));
            if (!box.Contains(p) || DistanceToLine(p, a, b) >= 2.0) continue;
            const sys::Point2d u = b.Subtract(a).Normalized();
            const double t = u.Dot(p.Subtract(a));
            // Only a foot strictly between the ends counts. On the edge from (0, 0) to (3000, 0),
            // the point (500, 1.5) has t = 500 and moves to (500, 0).
            if (t > 0 && t < b.Subtract(a).Length()) p = a.Add(u.Multiply(t));
        }
    }
    return points;
}

// A circular opening's circle, or a polygonal one's outline; nothing for other counts.
void DrawOpeningShape(sys::WorldDraw& draw, const std::vector<sys::PolyVertex>& opening, double width) {
    if (IsCircle(opening)) {
        draw.DrawCircle(sys::Point3d(opening[0].point.x, opening[0].point.y, 0.0), opening[0].bulge);
    } else if (opening.size() >= 3) {
        draw.DrawBulgePolyline(opening.data(), static_cast<int>(opening.size()), width, true);
    }
}

} // namespace

void Gravik::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    std::int32_t height = 0;
    FloorHeightAndBase(blockId_, &height, nullptr);
    // Measured from the floor's own base, as in property 3.
    const double top = height + topOffset_;
    const double bottom = top - thickness_;
    const int n = static_cast<int>(outline_.size());
    const int mode = draw->RenderMode();
    switch (mode) {
    case 0:
        DrawPlan(*draw);
        break;
    case 1:
        // Returns from the whole method, so the openings are not drawn either.
        if (std::fabs(sys::BulgePolygonArea(outline_.data(), n)) < kSmallestSolidArea) return;
        DrawSolid(*draw, top, bottom);
        break;
    case 2:
    case 3:
        draw->PushMatrix();
        Set(*draw, kLowered);
        // The outline is given in plan coordinates and lifted to the slab's top by the matrix.
        draw->Translate(0.0, 0.0, top);
        draw->DrawBulgePolyline(outline_.data(), n, 5.0, true);
        draw->PopMatrix();
        break;
    default:
        break;
    }
    if (colorMode == 2) draw->DrawPolyline2d(outline_.data(), n, 0, 0.0);
    DrawOpenings(*draw, mode, colorMode, top);
}

// The grid switch chooses between the cached hatch and a plain fill coloured by PlanFill. The lock
// is shown only with the plain fill, as a second pass over it.
void Gravik::DrawPlan(sys::WorldDraw& draw) {
    const int n = static_cast<int>(outline_.size());
    Set(draw, kOutline);
    draw.DrawBulgePolyline(outline_.data(), n, 3.0, true);
    if (ModuleDisplaySwitches().ShowSlabGrid) {
        Set(draw, kGrid);
        // An empty fill means not built yet. The hatch is then reused for each later drawing until
        // DropFill empties it, so a change of outline_ or lowered_ without DropFill would go on
        // showing the old one.
        if (fill_.count == 0) {
            std::vector<sys::Point2d> ring;
            // The hatch builder takes straight edges only, so arcs are broken into points first.
            sys::TessellateBulgePolyline(outline_.data(), n, true, ring);
            if (ring.size() >= 3)
                sys::BuildPatternFill(fill_, ring.data(), static_cast<int>(ring.size()), lowered_ ? 2 : 1, 160.0);
        }
        draw.DrawVertexBuffer(fill_);
    } else {
        Set(draw, PlanFill(topOffset_, lowered_));
        draw.DrawPolyline2d(outline_.data(), n, 0, 0.7);
        if (locked_) draw.DrawPolyline2d(outline_.data(), n, 2, 100.0);
    }
    if (sys::IsFormworkEdition() && !number_.empty()) {
        Set(draw, kNumber);
        const sys::Point2d at = labelPoint_.Add(labelOffset_);
        draw.DrawText(sys::Point3d(at.x, at.y, 0.0), number_.c_str(),
                      static_cast<float>(ModuleSlabProjectSettings().TextHeight + 50), 0.0f, 1, 1.0f);
    }
}

void Gravik::DrawSolid(sys::WorldDraw& draw, double top, double bottom) {
    if (outline_.size() < 3) return;
    sys::Application* app = Host();
    // Null without a host. A slab with openings is then drawn by the code below as a full prism.
    sys::SolidFactory2* solids = app != nullptr ? app->GetCsgFactory2() : nullptr;
    if (!openings_.empty() && solids != nullptr) {
        DrawCutSolid(draw, *solids, bottom);
        return;
    }
    const SlabBodyRing ring = MakeSlabBodyRing(outline_);
    // Entry k of the ring describes the piece from point k to the next: edge tells which outline
    // edge it came from, and arc whether that edge is curved.
    const std::size_t n = ring.points.size();
    std::vector<sys::Point3d> lower, upper;
    for (const sys::Point2d& p : ring.points) {
        lower.emplace_back(p.x, p.y, bottom);
        upper.emplace_back(p.x, p.y, top);
    }
    Set(draw, kLowered);
    // The sides from the edge that closes the outline on, each arc's pieces in a row: they
    // make one curved side, whose formwork is one quantity.
    std::size_t first = n - 1;
    while (first > 0 && ring.edge[first - 1] == ring.edge[n - 1]) --first;
    // For pieces of edges 0, 1, 1, 1 the start is 1 and the order 1, 2, 3, 0. Starting at the last
    // piece would tear the closing arc apart.
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t k = (first + j) % n;
        const std::size_t next = (k + 1) % n;
        const std::size_t before = (k + n - 1) % n;
        // 1 marks a side, 4 the first piece of an arc and 8 its last. An arc of three pieces gets
        // 5, 1 and 9; an arc of one piece keeps plain 1.
        std::uint64_t flags = 1;
        if (ring.arc[k] && ring.edge[before] != ring.edge[k] && ring.edge[next] == ring.edge[k]) flags |= 4;
        if (ring.arc[k] && ring.edge[next] != ring.edge[k] && ring.edge[before] == ring.edge[k]) flags |= 8;
        const sys::Point2d u = ring.points[next].Subtract(ring.points[k]).Normalized();
        draw.SetFaceFlags(flags);
        // The direction turned clockwise, which points outwards on a counter-clockwise ring: an
        // edge along +x at the bottom gets (0, -1).
        draw.SetNormal(sys::Point3d(u.y, -u.x, 0.0));
        const sys::Point3d side[4] = {lower[k], lower[next], upper[next], upper[k]};
        draw.DrawPolygon(side, 4);
    }
    draw.SetFaceFlags(0);
    draw.SetNormal(sys::Point3d(0, 0, 1));
    draw.DrawPolygon(upper.data(), static_cast<int>(n));
    // 128 for the last face of the solid plus 2 for a face looking down, the same bits
    // DrawCutSolid uses.
    draw.SetFaceFlags(130);
    draw.SetNormal(sys::Point3d(0, 0, -1));
    // Turned round so that the point order agrees with the downward normal.
    std::vector<sys::Point3d> reversed(lower.rbegin(), lower.rend());
    draw.DrawPolygon(reversed.data(), static_cast<int>(n));
}

void Gravik::DrawCutSolid(sys::WorldDraw& draw, sys::SolidFactory2& solids, double bottom) {
    const std::vector<sys::Point2d> ring = MakeSlabBodyRing(outline_).points;
    sys::Solid2 solid;
    // The last argument comes back as the tag of the faces: 0 for the slab's own, the opening's
    // address for those its prism leaves. The addresses hold only while openings_ is not changed.
    solid.BuildPrism(ring.data(), ring.data(), static_cast<int>(ring.size()), bottom, thickness_, 0);
    for (const std::vector<sys::PolyVertex>& opening : openings_) {
        const std::vector<sys::Point2d> cut = CutPolygon(opening, outline_);
        // An opening that gives no polygon is left out of the cut, but keeps its group below.
        if (cut.size() < 3) continue;
        sys::Solid2 prism, result;
        prism.BuildPrism(cut.data(), cut.data(), static_cast<int>(cut.size()), bottom, thickness_,
                         reinterpret_cast<std::intptr_t>(&opening));
        // The result goes to a separate solid and is moved back, so each further opening is cut
        // from what the earlier ones left.
        solids.Combine(solid, prism, 2, result);
        solid = std::move(result);
    }
    // The slab's own faces first, then those of each opening in the openings' order.
    std::vector<std::vector<const sys::SolidFace*>> groups(openings_.size() + 1);
    // The groups keep pointers to these faces, so solid must not change until the drawing is done.
    for (const sys::SolidFace& face : solid.Faces()) {
        std::size_t group = 0;
        for (std::size_t i = 0; i < openings_.size(); ++i)
            if (face.tag == reinterpret_cast<std::intptr_t>(&openings_[i])) group = i + 1;
        groups[group].push_back(&face);
    }
    // Finds the last group that has faces. If the last opening left none, the closing mark must
    // still land on the face that is really drawn last.
    std::size_t last = groups.size();
    while (last > 0 && groups[last - 1].empty()) --last;
    for (std::size_t g = 0; g < last; ++g) {
        const bool circle = g > 0 && IsCircle(openings_[g - 1]);
        for (std::size_t j = 0; j < groups[g].size(); ++j) {
            const sys::SolidFace& face = *groups[g][j];
            // Top faces get 0, bottom faces 2 and sides 1; the margin of 0.1 leaves room for
            // rounding in the normal.
            std::uint64_t flags = face.plane.normal.z > 0.1 ? 0 : face.plane.normal.z < -0.1 ? 2 : 1;
            if (g + 1 == last && j + 1 == groups[g].size()) flags += 128;
            // The faces round a circle count as one curved side, so its first and last are marked
            // like the ends of an arc in DrawSolid.
            if (circle && j == 0) flags += 4;
            if (circle && j + 1 == groups[g].size()) flags += 8;
            draw.SetFaceFlags(flags);
            sys::LoopFace loops;
            face.BuildLoops(loops);
            if (g == 0) Set(draw, kLowered);
            else Set(draw, kCutFace);
            draw.SetNormal(face.plane.normal);
            sys::PlanarFace planar;
            // The loops carry the outer ring and the holes together, so a top face pierced by
            // openings is drawn as one face.
            planar.loops = loops.loops;
            planar.plane = loops.plane;
            draw.DrawPolygonWithHoles(planar);
        }
    }
}

void Gravik::DrawOpenings(sys::WorldDraw& draw, int mode, int colorMode, double top) {
    for (std::size_t i = 0; i < openings_.size(); ++i) {
        const std::vector<sys::PolyVertex>& opening = openings_[i];
        // Ties what follows to this opening, so the host can tell it from the slab itself; the 0
        // at the end of the pass undoes it.
        draw.SetEntity(static_cast<std::uint64_t>(i) | kOpeningItem);
        Set(draw, colorMode == 2 ? kOpeningMode2 : kOpening);
        draw.PushMatrix();
        if (mode == 0) {
            // Raised above the slab's plan drawing, which lies at 0, so that the opening is on
            // top.
            draw.Translate(0.0, 0.0, 10.0);
            if (IsCircle(opening)) {
                const sys::Point2d c = opening[0].point;
                const double r = opening[0].bulge;
                draw.DrawCircle(sys::Point3d(c.x, c.y, 0.0), r);
                Set(draw, kHole);
                // A bulge of 1 is a half circle, so two such vertices close a full disc. Centre
                // (1000, 500) and radius 200 give (800, 500) and (1200, 500).
                const sys::PolyVertex disc[2] = {sys::PolyVertex(sys::Point2d(c.x - r, c.y), 1.0f),
                                                 sys::PolyVertex(sys::Point2d(c.x + r, c.y), 1.0f)};
                draw.DrawPolyline2d(disc, 2, 0, 0.0);
            } else if (opening.size() >= 3) {
                draw.DrawBulgePolyline(opening.data(), static_cast<int>(opening.size()), 30.0, true);
                Set(draw, kHole);
                draw.DrawPolyline2d(opening.data(), static_cast<int>(opening.size()), 0, 0.0);
            }
        } else if (mode == 2 || mode == 3) {
            Set(draw, kLowered);
            draw.Translate(0.0, 0.0, top);
            DrawOpeningShape(draw, opening, 5.0);
            // Adds to the lift already made: with top 2950 and thickness 120 the second shape lies
            // at 2830, the slab's underside.
            draw.Translate(0.0, 0.0, -thickness_);
            DrawOpeningShape(draw, opening, 5.0);
        }
        // Restored for each opening, or the lifts would add up from one to the next.
        draw.PopMatrix();
        draw.SetEntity(0);
    }
}

void Gravik::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    // A slab without a number exports nothing, not even its openings.
    if (draw == nullptr || options == nullptr || number_.empty()) return;
    const auto* bytes = static_cast<const unsigned char*>(options);
    // The options record: a leading word, then the flags word.
    std::uint32_t flags = 0;
    // Copied byte by byte, since options is an untyped pointer whose alignment is not known.
    std::memcpy(&flags, bytes + sizeof(std::uint32_t), sizeof flags);
    // Goes on only when the first byte of the leading word is 0 and the slab text bit is set.
    if (bytes[0] != 0 || (flags & kExportSlabTexts) == 0) return;
    Set(*draw, kExportNumber);
    SelectLayer(*draw, L"Layer:Z3D_BBH");
    // The edition decides on the number alone; the openings below are exported in either case.
    if (sys::IsFormworkEdition()) {
        const sys::Point2d at = labelPoint_.Add(labelOffset_);
        draw->DrawText(sys::Point3d(at.x, at.y, 0.0), number_.c_str(),
                       static_cast<float>(ModuleSlabProjectSettings().TextHeight + 50), 0.0f, 1, 1.0f);
    }
    if (openings_.empty()) return;
    Set(*draw, kOpening);
    SelectLayer(*draw, L"Layer:Z3D_BDK");
    for (const std::vector<sys::PolyVertex>& opening : openings_) DrawOpeningShape(*draw, opening, 5.0);
}

} // namespace gravik
