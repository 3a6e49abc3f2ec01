/*
 * Picks the faces of a solid that a layer code asks for, by the slope of their normal and the kind
 * of member behind them, and sorts them into panels in two passes. The first groups faces in one
 * plane whose members may share a panel; the second splits such a group where its faces do not
 * touch. Raft seams decide over U-bars on raft sides and over the layer a slope edge's face
 * belongs to. The panels point into the solid, so they hold only while its faces stay in place.
 */
#include "plugins/nostrel/calc/layer_panels.h"

#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {

namespace {

ZrdBase* LayerPanelsFaceMember(const sys::SolidFace* face) {
    // The tag holds the member's address; GatherLayerPanels skips faces with tag 0 before this
    // result is used.
    return reinterpret_cast<ZrdBase*>(face->tag);
}

const sys::Point3d& LayerPanelsFirstVertex(const sys::SolidFace* face) {
    return *face->edges.front().first;
}

bool HasSideLayer(const ZrdBase* member, int code) {
    if (member->MemberKind() != 1) return false;
    const auto* raft = static_cast<const ZrdRaft*>(member);
    if (code == 10) return raft->sideBars.count != 0;
    if (code == 11) return raft->IsUClosure();
    return false;
}

// A vertical raft face that runs along a seam of its own raft for 30 mm or more takes no U-bars.
bool PassesUBarSeamTest(const sys::SolidFace* face, const std::vector<RaftSeam>* seams) {
    if (seams == nullptr) return true;
    const ZrdBase* raft = LayerPanelsFaceMember(face);
    const sys::Point2d v(LayerPanelsFirstVertex(face).x, LayerPanelsFirstVertex(face).y);
    const sys::Point2d n(face->plane.normal.x, face->plane.normal.y);
    for (const RaftSeam& seam : *seams) {
        if (seam.raft != raft) continue;
        const sys::Point2d a = seam.points[0], b = seam.points[1];
        const sys::Point2d d = (b - a).Normalized();
        const sys::Point2d p = d.Perpendicular();
        // The seam matters when the face's normal points along its perpendicular and the face lies
        // within 2 mm of its line.
        if (p.Dot(n) < 0.997 || std::fabs((v - a).Dot(p)) > 2) continue;
        double lo = 1e300, hi = -1e300;
        for (const auto& edge : face->edges) {
            const double t = (sys::Point2d(edge.first->x, edge.first->y) - a).Dot(d);
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        const double length = (b - a).Dot(d);
        // On a seam 5000 long, a face from 4970 on overlaps by 30 and is refused; one from 4980 on
        // still takes its bars.
        if (std::max(lo, 0.0) <= std::min(hi, length) - 30) return false;
    }
    return true;
}

// Whether a vertical slope-edge face lies on a seam of the group: its first vertex within the
// seam distance of the seam's line, along it (5 mm to spare at either end), its normal facing
// the seam's inner side.
bool OnSeam(const sys::SolidFace* face, const std::vector<RaftSeam>& seams, int seamDistance) {
    const sys::Point2d v(LayerPanelsFirstVertex(face).x, LayerPanelsFirstVertex(face).y);
    const sys::Point2d m = sys::Point2d(face->plane.normal.x, face->plane.normal.y).Normalized();
    for (const RaftSeam& seam : seams) {
        const sys::Point2d a = seam.points[0], b = seam.points[1];
        const sys::Point2d d = (b - a).Normalized();
        const sys::Point2d p = d.Perpendicular();
        if (p.Dot(m) > -0.9997) continue;
        const double t = (v - a).Dot(d);
        if (t < -5 || t > (b - a).Dot(d) + 5) continue;
        if (std::fabs((v - a).Dot(p)) <= seamDistance) return true;
    }
    return false;
}

// A slope edge's face carries top bars where the slope edge stands on a seam between two rafts
// (its vertical face there continues the rafts' top), and bottom bars on its downward faces and
// on vertical faces off the seams. Nothing without seams or on an upward face.
bool SlopeEdgeFaceTaken(const sys::SolidFace* face, bool topLayer, const std::vector<RaftSeam>* seams,
                        int seamDistance) {
    const double nz = face->plane.normal.z;
    if (nz > 1e-5 || seams == nullptr || seams->empty()) return false;
    const bool vertical = std::fabs(nz) < 1e-5;
    if (!vertical) return !topLayer;
    const bool onSeam = OnSeam(face, *seams, seamDistance);
    return topLayer ? onSeam : !onSeam;
}

bool Takes(const sys::SolidFace* face, int code, bool byNormalOnly, const std::vector<RaftSeam>* seams,
           int seamDistance) {
    const ZrdBase* member = LayerPanelsFaceMember(face);
    const double nz = face->plane.normal.z;
    const int kind = member->MemberKind();
    switch (code) {
    case 0:
    case 1:
    case 4:
    case 5:
    case 21:
        // By normal alone, a pit's upward faces count along with the rafts'; otherwise a pit gives
        // none, and a slope edge may join in with its vertical face on a seam.
        if (byNormalOnly) return kind != 3 && kind != 4 && nz >= 0.999;
        return (kind == 1 && nz >= 0.999) || (kind == 4 && SlopeEdgeFaceTaken(face, true, seams, seamDistance));
    case 2:
    case 3:
    case 22:
        if (kind == 4) {
            if (byNormalOnly && nz > -0.997) return false;
            return SlopeEdgeFaceTaken(face, false, seams, seamDistance);
        }
        return byNormalOnly ? nz <= -0.997 : (kind == 1 && nz <= -0.997);
    case 10:
    case 11:
        return std::fabs(nz) <= 1e-5 && kind == 1 && HasSideLayer(member, code) &&
               (code == 10 || PassesUBarSeamTest(face, seams));
    case 6:
    case 7:
        return nz <= -0.997 && kind == 2;
    case 12:
    case 13:
        // Flat undersides (nz = -1) fall outside the range, vertical and downward-sloping faces
        // inside it; a vertical pit face is thus taken for codes 8 and 9 as well.
        return nz >= -0.99997 && nz <= 1e-5 && kind == 2;
    case 8:
    case 9:
        return std::fabs(nz) <= 0.0003 && kind == 2;
    case 23:
    case 24:
        return nz >= 0.9997 && kind == 2;
    case 18:
    case 19:
        return nz >= -0.99997 && nz <= 1e-5 && kind == 3;
    case 16:
    case 17:
        return nz <= -0.997 && kind == 3;
    case 14:
    // The upper bound leaves out faces within about 10 degrees of vertical, which codes 18 and 19
    // still take.
    case 15:
        return nz >= -0.99997 && nz <= -0.18 && kind == 3;
    default:
        return true;
    }
}

// Compares vertex addresses, not coordinates, so faces touch only where the solid shares a vertex
// between them; one shared corner is enough.
bool Touch(const sys::SolidFace* a, const sys::SolidFace* b) {
    for (const auto& ea : a->edges)
        for (const auto& eb : b->edges)
            if (ea.first == eb.first || ea.first == eb.second || ea.second == eb.first ||
                ea.second == eb.second)
                return true;
    return false;
}

} // namespace

void GatherLayerPanels(const sys::Solid2* solid, int code, int seamDistance, bool byNormalOnly,
                       const std::vector<RaftSeam>* seams, std::vector<LayerPanel>& out) {
    if (solid == nullptr || solid->Faces().empty()) return;
    std::vector<LayerPanel> groups;
    for (const sys::SolidFace& face : solid->Faces()) {
        if (face.tag == 0 || face.edges.empty() || !Takes(&face, code, byNormalOnly, seams, seamDistance)) continue;
        LayerPanel* target = nullptr;
        for (LayerPanel& g : groups) {
            const sys::SolidFace* first = g.front();
            // Measuring against the group's first face keeps small deviations from adding up from
            // face to face.
            if (first->plane.normal.Dot(face.plane.normal) < 0.9997) continue;
            if (std::fabs((LayerPanelsFirstVertex(first) - LayerPanelsFirstVertex(&face)).Dot(face.plane.normal)) > 2) continue;
            // Codes 21 and 22 let different members share a panel whatever their bars; the other
            // codes want the same member or matching bar parameters.
            if (code != 21 && code != 22 && LayerPanelsFaceMember(first) != LayerPanelsFaceMember(&face) &&
                !LayerPanelsFaceMember(first)->MatchesRebarParam(LayerPanelsFaceMember(&face), code))
                continue;
            target = &g;
            break;
        }
        if (target != nullptr) {
            target->push_back(&face);
        } else {
            groups.push_back({&face});
        }
    }
    for (LayerPanel& g : groups) {
        if (g.size() == 1) {
            out.push_back(g);
            continue;
        }
        // Panels before base come from earlier groups, and this group's faces must not be added to
        // them.
        const std::size_t base = out.size();
        std::size_t i = 0;
        while (!g.empty()) {
            const sys::SolidFace* f = g[i];
            bool moved = false;
            for (std::size_t p = base; p < out.size() && !moved; ++p)
                if (std::any_of(out[p].begin(), out[p].end(),
                                [&](const sys::SolidFace* q) { return Touch(q, f); })) {
                    out[p].push_back(f);
                    moved = true;
                }
            // A move restarts the scan, since the grown panel may now touch a face passed over
            // before. Reaching the last face without a touch means the panels so far are complete,
            // and that face starts the next one. With A, B, C where C touches both others but A
            // and B are apart, A opens the panel, B is passed over, C joins, then B.
            if (moved || (i == 0 && out.size() == base) || i + 1 == g.size()) {
                if (!moved) out.push_back({f});
                g.erase(g.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
    }
}

} // namespace nostrel
