// The column-wall's body in 3D: a prism over its outline ring from the bottom offset up to its
// top faces, which follow the roofs over it. The solid (render mode 1) is also what the
// formwork collection reads, so its face flags are a contract: concrete sides 1, brick or
// block sides and every top 0, the bottom 128. The edges (modes 2, 3) draw the same body as
// lines. The drawing export draws the plan outline and its name.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/column_wall_top.h"
#include "plugins/durvane/wall/top_face_edges.h"
#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

namespace {

constexpr std::uint64_t kFaceFormwork = 1;
constexpr std::uint64_t kFaceLast = 128;
constexpr float kCggqiangGjSolidLabelWidthFactor = 0.7f;

} // namespace

// Appends to out and returns whether the query found a roof for the plan box, not whether one
// covers the wall. The faces are turned counter-clockwise in plan, which the side normals in
// DrawSolid rely on.
bool CGGQiangGj::TopFaces(std::vector<std::vector<sys::Point3d>>& out) const {
    OutlineList outlines;
    EntityList roofs;
    CollectRoofOutlines(BlockId(), PlanBox(), outlines, roofs);
    std::vector<ColumnWallRing> roofRings;
    // Each outline gives one ring, even an empty one, because roofRings[i] is paired with roofs[i]
    // by index. Only the vertex points are taken, so an arc edge of a roof is clipped as its
    // chord.
    roofRings.reserve(outlines.size());
    for (const Outline& outline : outlines) {
        ColumnWallRing ring;
        ring.reserve(outline.size());
        for (const sys::PolyVertex& v : outline) ring.push_back(v.point);
        roofRings.push_back(std::move(ring));
    }
    ColumnWallRing own;
    TessellateOutline(own);
    std::vector<ColumnWallFace> faces;
    ComputeColumnWallTopUnderRoofs(StoreyHeight(), topOffset, roofs, roofRings, own, faces);
    for (ColumnWallFace& face : faces) {
        if (!IsCounterClockwisePlan(face)) std::reverse(face.begin(), face.end());
        out.push_back(std::move(face));
    }
    return !roofs.empty();
}

void CGGQiangGj::DrawSolid(sys::WorldDraw* draw) const {
    const bool concrete = material == L"混凝土";
    std::vector<ColumnWallFace> tops;
    const bool underRoof = TopFaces(tops);
    // With no roof found, a circle is one cylinder whose diameter joins the two outline points;
    // under a roof its top may slope, so it takes the faceted way below. With StoreyHeight() 3000,
    // topOffset 0 and bottomOffset -100 it starts at -100 and is 3100 high.
    if (!underRoof && IsCircle()) {
        const sys::Point2d a = outline[0].point, b = outline[1].point;
        const sys::Point2d centre = sys::Point2d::MidPoint(a, b);
        const double radius = std::hypot(b.x - a.x, b.y - a.y) / 2;
        draw->SetFaceFlags(concrete ? kFaceFormwork : 0);
        draw->DrawCylinder(sys::Point3d(centre.x, centre.y, bottomOffset), radius,
                           static_cast<double>(StoreyHeight()) + topOffset - bottomOffset);
        return;
    }
    for (const ColumnWallFace& face : tops) {
        if (face.size() <= 2) continue;
        // The first three vertices give the normal, hence the size check above.
        sys::Point3d normal =
            face[1].Subtract(face[0]).Normalized().Cross(face[2].Subtract(face[1]).Normalized()).Normalized();
        if (normal.z < 0) normal = normal.Negated();
        draw->SetNormal(normal);
        draw->SetFaceFlags(0);
        draw->DrawPolygon(face.data(), static_cast<int>(face.size()));
    }
    const double bottom = bottomOffset;
    // Each side is a quad hung from a top edge down to the level bottom, so its two upper corners
    // keep their own heights under a sloping roof.
    for (const TopEdge& edge : TopBoundaryEdges(tops)) {
        const sys::Point3d quad[4] = {sys::Point3d(edge.a.x, edge.a.y, bottom), sys::Point3d(edge.b.x, edge.b.y, bottom),
                                      edge.b, edge.a};
        double dx = edge.b.x - edge.a.x, dy = edge.b.y - edge.a.y;
        const double length = std::hypot(dx, dy);
        if (length > 0) {
            dx /= length;
            dy /= length;
        }
        // The right of an edge is the outside of a counter-clockwise face: an edge along (1, 0)
        // gets the normal (0, -1). The length check above avoids a division by zero.
        draw->SetNormal(sys::Point3d(dy, -dx, 0));
        draw->SetFaceFlags(concrete ? kFaceFormwork : 0);
        draw->DrawPolygon(quad, 4);
    }
    ColumnWallRing ring;
    TessellateOutline(ring);
    std::vector<sys::Point3d> floor;
    floor.reserve(ring.size());
    // The ring is walked backwards so that a counter-clockwise outline winds to suit the downward
    // normal.
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) floor.emplace_back(it->x, it->y, bottom);
    if (floor.empty()) return;
    draw->SetFaceFlags(kFaceLast);
    draw->SetNormal(sys::Point3d(0, 0, -1));
    draw->DrawPolygon(floor.data(), static_cast<int>(floor.size()));
}

void CGGQiangGj::DrawEdges(sys::WorldDraw* draw) const {
    std::vector<ColumnWallFace> tops;
    TopFaces(tops);
    for (const ColumnWallFace& face : tops)
        for (std::size_t j = 0; j < face.size(); ++j) draw->DrawLine3d(face[j], face[(j + 1) % face.size()]);
    ColumnWallRing ring;
    TessellateOutline(ring);
    const double bottom = bottomOffset;
    for (std::size_t j = 0; j < ring.size(); ++j) {
        const sys::Point2d& a = ring[j];
        const sys::Point2d& b = ring[(j + 1) % ring.size()];
        draw->DrawLine3d(sys::Point3d(a.x, a.y, bottom), sys::Point3d(b.x, b.y, bottom));
    }
    // An upright goes to the first top vertex less than 1 mm away in both x and y, since clipping
    // and thinning may shift or drop points. (5000, 200) matches (5000.4, 199.7) but not (5001,
    // 200); without a match no line is drawn.
    for (const sys::Point2d& p : ring) {
        const sys::Point3d* match = nullptr;
        for (const ColumnWallFace& face : tops) {
            for (const sys::Point3d& q : face)
                if (std::fabs(q.x - p.x) < 1 && std::fabs(q.y - p.y) < 1) {
                    match = &q;
                    break;
                }
            if (match != nullptr) break;
        }
        if (match != nullptr) draw->DrawLine3d(sys::Point3d(p.x, p.y, bottom), *match);
    }
}

void CGGQiangGj::DrawExportLabel(sys::WorldDraw* draw) const {
    // LabelAnchor starts from the lowest double values and would return them for an empty outline.
    if (outline.empty()) return;
    const sys::Point2d at = LabelAnchor().Add(labelOffset);
    draw->DrawText(sys::Point3d(at.x, at.y, 0.0), name.c_str(), static_cast<float>(ModuleWallSettings().NameTextHeight),
                   0.0f, 0, kCggqiangGjSolidLabelWidthFactor);
}

void CGGQiangGj::DrawExportOutline(sys::WorldDraw* draw) const {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo closes the ring from the last vertex to the first; an edge's bulge is that of
        // its start vertex.
        const sys::PolyVertex edge[2] = {outline[i], outline[(i + 1) % n]};
        draw->DrawBulgePolyline(edge, 2, 1.0, false);
    }
}

} // namespace durvane
