/*
 * Collects plan outlines of slabs, beams, walls and columns from the current floor and measures
 * the width of one of them along a probe line. FindSupports filters the floor's entities by class
 * name, layer and box, and asks each remaining one for its outlines through property 4.
 * MeasureSupportAcross runs that search with the box of its two points and intersects the probe
 * with the first outline found.
 */
#include "plugins/gravik/slab/find_supports.h"

#include <algorithm>
#include <cstring>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

namespace {

constexpr double kProbeBeyond = 1000.0;

// Writes kind only when it returns true, so the caller may read it only then. A known class whose
// bit is missing from the mask falls through to false like an unknown one.
bool KindInMask(const char* name, unsigned mask, SupportKind& kind) {
    if (name == nullptr) return false;
    if (std::strcmp(name, "Gravik") == 0 && (mask & kSupportSlabs) != 0) kind = SupportKind::kSlab;
    else if (std::strcmp(name, "ZrdFoucs") == 0 && (mask & kSupportBeams) != 0) kind = SupportKind::kBeam;
    else if (std::strcmp(name, "CQiangGouJian") == 0 && (mask & kSupportWalls) != 0) kind = SupportKind::kWall;
    else if (std::strcmp(name, "CZhuGouJian") == 0 && (mask & kSupportColumns) != 0) kind = SupportKind::kColumn;
    else return false;
    return true;
}

std::int32_t Rounded(double x) {
    return static_cast<std::int32_t>(x + 0.501);
}

} // namespace

// Appends to out without clearing it, so results of several calls can be gathered.
void FindSupports(std::vector<SupportOutline>& out, const sys::Bound2d& box, unsigned mask) {
    sys::Document* document = OpenDocument();
    sys::Database* db = OpenDatabase();
    sys::BlockTable* floor = FloorObject(0);
    if (document == nullptr || db == nullptr || floor == nullptr) return;
    const std::int64_t layer = document->CurrentLayer();
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const std::uint64_t id = floor->EntityAt(i);
        const sys::HandledObject* object = db->GetObject(id);
        if (object == nullptr) continue;
        SupportKind kind;
        if (!KindInMask(object->ClassName(), mask, kind)) continue;
        // Slabs and beams belong to one layer; walls and columns stand on all of them.
        const bool layered = kind == SupportKind::kSlab || kind == SupportKind::kBeam;
        if (layered && static_cast<const sys::Entity*>(object)->Layer() != layer) continue;
        // Fresh for each object, because property 4 may append to the vector, as Gravik's does; a
        // shared one would repeat earlier outlines under the wrong owner.
        std::vector<std::vector<sys::PolyVertex>> outlines;
        if (!object->GetProperty(4, &outlines)) continue;
        for (const std::vector<sys::PolyVertex>& outline : outlines) {
            SupportOutline s = MakeSupportOutline(outline, kind);
            s.owner = id;
            if (box.Intersects(s.Bounds())) out.push_back(std::move(s));
        }
    }
}

std::int32_t MeasureSupportAcross(const sys::Point2d& a, const sys::Point2d& b, bool slabsOnly) {
    std::vector<SupportOutline> found;
    FindSupports(found, sys::Bound2d(a, b), slabsOnly ? kSupportSlabs : kSupportMembers);
    if (found.empty()) return -1;
    // The search box covers only a to b, but the probe runs on past b so that it can reach the far
    // side of a member that b lies inside.
    const sys::Point2d end = b + (b - a).Normalized() * kProbeBeyond;
    const std::vector<sys::PolyVertex>& ring = found.front().vertices;
    std::vector<double> along;
    // The edges are taken as straight lines between neighbouring vertices; the modulo adds the
    // closing edge from the last vertex back to the first.
    for (std::size_t k = 0; ring.size() >= 2 && k < ring.size(); ++k) {
        sys::Point2d at;
        if (SegmentsCross(a, end, ring[k].point, ring[(k + 1) % ring.size()].point, &at))
            along.push_back((at - a).Length());
    }
    if (along.empty()) return -2;
    const auto [nearest, farthest] = std::minmax_element(along.begin(), along.end());
    // Crossings at 400 and 640 give 240; a lone crossing at 400 gives 400.
    return Rounded(along.size() >= 2 ? *farthest - *nearest : *nearest);
}

} // namespace gravik
