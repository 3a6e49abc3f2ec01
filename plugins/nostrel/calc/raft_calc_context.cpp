/*
 * Works out, for one raft group, which upright raft faces lie on a junction between rafts, which
 * piers take radial bars, and how much height is free under a plan point. SetSolids takes over the
 * two solids and matches faces to junctions once; the junction queries only read what it stored.
 * CollectRadialPiers and the last step of ClearHeightAt need the pier solid, so they belong
 * between SetSolids and ReleaseSolids. The footprints are borrowed and are looked at before that
 * solid.
 */
#include "plugins/nostrel/calc/raft_calc_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/nostrel/raft/zrd_base.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

RaftCalcContext::RaftCalcContext() {
    covers[0] = ProjectFoundationCover(1);
    covers[1] = ProjectFoundationCover(0);
    covers[2] = ProjectFoundationCover(0);
}

void RaftCalcContext::SetSolids(std::unique_ptr<sys::Solid2> foundation, std::unique_ptr<sys::Solid2> pier,
                                const std::vector<std::pair<sys::Point2d, sys::Point2d>>& junctions) {
    foundationSolid = std::move(foundation);
    pierSolid = std::move(pier);
    if (junctions.empty()) return;
    for (const auto& [a, b] : junctions) {
        OutlineEdge e;
        e.origin = a;
        e.direction = (b - a).Normalized();
        e.length = static_cast<std::int32_t>((b - a).Dot(e.direction));
        junctionEdges.push_back(e);
    }
    if (foundationSolid == nullptr) return;
    for (const sys::SolidFace& face : foundationSolid->Faces()) {
        // The tag is read as the address of the face's member, and only faces of kind 1 go on.
        const auto* member = reinterpret_cast<const ZrdBase*>(face.tag);
        if (std::fabs(face.plane.normal.z) > 1e-5 || member == nullptr || member->MemberKind() != 1) continue;
        const sys::SolidFace::Edge* base = nullptr;
        // An upright edge has no extent in plan and gives no direction, so the first edge with at
        // least 2 in x or y serves as the base line.
        for (const auto& edge : face.edges)
            if (std::fabs(edge.first->x - edge.second->x) >= 2 ||
                std::fabs(edge.first->y - edge.second->y) >= 2) {
                base = &edge;
                break;
            }
        if (base == nullptr || face.edges.size() < 2) continue;
        sys::Point2d q(base->first->x, base->first->y);
        const sys::Point2d r(base->second->x, base->second->y);
        const sys::Point2d s = (r - q).Normalized();
        double lo = 0, hi = 0;
        for (const auto& edge : face.edges)
            for (const sys::Point3d* p : {edge.first, edge.second}) {
                // The base edge may be just a part of the face. If it starts at 1000 in a face
                // from 0 to 5000, lo is -1000 and hi 4000, so length becomes 5000 and q moves back
                // to 0.
                const double t = (sys::Point2d(p->x, p->y) - q).Dot(s);
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
        const double length = std::fabs(hi - lo);
        q = q + s * lo;
        const sys::Bound2d faceBox = sys::Bound2d(q, q + s * length).Inflate(1, 1);
        const sys::Point3d* second = face.edges[0].second;
        const sys::Point2d v(second->x, second->y);
        const sys::Point2d n = sys::Point2d(face.plane.normal.x, face.plane.normal.y).Normalized();
        for (const auto& [e, f] : junctions) {
            if (!sys::Bound2d(e, f).Inflate(1, 1).Intersects(faceBox)) continue;
            // The junction must lie within 5 of the face's plane and be parallel to it either way
            // round. One that runs against s gives its limits in reverse, hence the swap below.
            if (std::fabs((e - v).Dot(n)) > 5) continue;
            if (std::fabs(s.Dot((f - e).Normalized())) < 0.9997) continue;
            double lo2 = (e - q).Dot(s), hi2 = (f - q).Dot(s);
            if (s.Dot(f - e) <= 0) std::swap(lo2, hi2);
            if (std::max(lo2, 0.0) <= std::min(hi2, length)) {
                // The key is the face's address inside foundationSolid, so the entry has a meaning
                // only while that solid lives.
                junctionFaces[&face] = 1;
                break;
            }
        }
    }
}

void RaftCalcContext::ReleaseSolids() {
    foundationSolid.reset();
    pierSolid.reset();
}

bool RaftCalcContext::IsJunctionFace(const sys::SolidFace* face) const {
    return !junctionFaces.empty() && junctionFaces.count(face) != 0;
}

// A point counts within 5 to either side of the line and from 1 to the length along it; the first
// junction that fits wins. The normal is the direction turned left: a junction along +x gives (0,
// 1, 0). On false, normal is left unwritten.
bool RaftCalcContext::JunctionNormalAt(const sys::Point2d& point, sys::Point3d* normal) const {
    for (const OutlineEdge& e : junctionEdges) {
        const sys::Point2d d = point - e.origin;
        if (std::fabs(d.Dot(e.direction.Perpendicular())) > 5) continue;
        const double x = d.Dot(e.direction);
        if (x < 1 || x > e.length) continue;
        *normal = sys::Point3d(-e.direction.y, e.direction.x, 0);
        return true;
    }
    return false;
}

void RaftCalcContext::CollectRadialPiers(const std::vector<FoundationShape*>& piers) {
    if (pierSolid == nullptr) return;
    for (const FoundationShape* shape : piers) {
        if (shape == nullptr || shape->member == nullptr || shape->member->MemberKind() != 3) continue;
        auto* pier = static_cast<ZrdZD*>(shape->member);
        if (pier->RadialSpacingFitsSlopes()) radialPiers.push_back(pier);
    }
}

bool RaftCalcContext::HasRadialPier(const ZrdBase* member) const {
    return std::find(radialPiers.begin(), radialPiers.end(), member) != radialPiers.end();
}

void RaftCalcContext::MemberLists(ZrdBase* member, RaftRebarList** first, RaftRebarList** second) {
    if (first == nullptr && second == nullptr) return;
    // Map entries keep their address when others are added, so the pointers handed out stay good
    // while memberLists holds the member.
    auto& lists = memberLists[member];
    if (first != nullptr) *first = &lists.first;
    if (second != nullptr) *second = &lists.second;
}

// The floor above is asked first, and a hit there ends the search with height unwritten. After
// that the first match is taken, not the nearest.
int RaftCalcContext::ClearHeightAt(const sys::Point2d& point, int top, int bottom, int* height,
                                   int allowance) const {
    if (nextFloorFootprints != nullptr)
        for (const MemberFootprint& f : *nextFloorFootprints)
            if (bottom <= f.bottom && f.bottom <= top + 1 &&
                std::max(bottom, f.bottom) <= std::min(f.Top(), top) + 1 && f.Contains(point))
                return 0;
    if (footprints != nullptr)
        for (const MemberFootprint& f : *footprints)
            if (f.Contains(point) &&
                (std::max(bottom, f.bottom) <= std::min(f.Top(), top) + 1 || f.bottom >= bottom)) {
                *height = std::abs(top - f.bottom);
                return 1;
            }
    if (pierSolid == nullptr) return -1;
    const sys::Bound2d pointBox(point);
    for (const sys::SolidFace& face : pierSolid->Faces()) {
        if (face.plane.normal.z > -0.9997 || face.edges.empty()) continue;
        const sys::Bound3d box = face.BoundingBox();
        if (!sys::Bound2d(sys::Point2d(box.min.x, box.min.y), sys::Point2d(box.max.x, box.max.y))
                 .Intersects(pointBox))
            continue;
        // With top at -100, a pier face at -900 and an allowance of 40 the height is 840; a
        // footprint starting at -900 gives 800, without the allowance.
        const double z = face.edges.front().first->z;
        // The face's plane holds the point at the face's level; the test wants the point in it.
        if (face.ContainsPoint(sys::Point3d(point.x, point.y, z), 0.01) == 1) {
            *height = static_cast<int>(std::fabs(top - z)) + allowance;
            return 1;
        }
    }
    return -1;
}

} // namespace nostrel
