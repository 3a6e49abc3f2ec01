// The cover-bar layout: the support line draped over the floor's roofs, bar stations along
// it at the set spacing, each bar across the line draped too, like bars joined into one
// ZrdCoverRebarNew entity, the entities appended to the floor.
#include <cfloat>
#include <memory>
#include <vector>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "plugins/korvath/roof/roof_bar_stations.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_cover.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

namespace {

// A height that no roof has given yet.
constexpr double kUnset = -DBL_MAX;

bool Unset(const sys::Point3d& p) {
    return p.z == kUnset;
}

// Heights from the roofs: a point under a roof takes its height.
void Drape(std::vector<sys::Point3d>& line) {
    for (PlaneFace& face : ModuleRoofFaceCache().faces) {
        // The face sets heights only where it lies; an unset point outside keeps its marker.
        DrapeOverRoof(face, line);
    }
}

std::vector<sys::Point3d> CoverStation(const sys::Point3d& p, const sys::Point2d& v,
                                       const std::array<int, 6>& dims) {
    std::vector<sys::Point3d> bar{sys::Point3d(p.x - v.x * dims[2], p.y - v.y * dims[2], kUnset),
                                  sys::Point3d(p.x + v.x * dims[3], p.y + v.y * dims[3], kUnset)};
    Drape(bar);
    if (bar.size() == 2 && Unset(bar[0]) && Unset(bar[1])) {
        bar[0].z = bar[1].z = p.z;
    } else {
        if (Unset(bar.front())) bar.front().z = bar[1].z;
        if (Unset(bar.back())) bar.back().z = bar[bar.size() - 2].z;
    }
    for (sys::Point3d& q : bar)
        if (Unset(q)) q.z = p.z;
    return bar;
}

} // namespace

void LayCoverBars(ZrdCover& member, sys::Transaction* transaction, std::vector<std::uint64_t>* ids) {
    std::vector<sys::Point3d> path;
    member.GetSupportLine(&path);
    if (path.size() < 2) return;
    const std::array<int, 6> dims = member.BarDimensions();
    const sys::Point2d along =
        sys::Point2d(path.back().x - path.front().x, path.back().y - path.front().y).Normalized();
    const sys::Point2d v = along.Perpendicular();
    for (sys::Point3d& p : path)
        p.z = kUnset;
    Drape(path);
    // A line under no roof lies at the floor's top (the floor frame of the roofs).
    const double floorTop = FloorElevation(member.BlockId());
    for (sys::Point3d& p : path)
        if (Unset(p)) p.z = floorTop;
    const RebarSpecN& spec = member.barSettings.bars;
    const int st =
        ModuleRoofSlabSettings().project.StartDistance(spec.number, RoofSlabProjectSettings::kCoverBars);
    const std::vector<sys::Point3d> stations = CoverBarStations(path, spec.number, st);
    if (stations.empty()) return;
    std::vector<std::unique_ptr<ZrdCoverRebarNew>> entities;
    for (const sys::Point3d& station : stations) {
        std::vector<sys::Point3d> bar = CoverStation(station, v, dims);
        if (!entities.empty() && entities.back()->TryAppendBar(bar) == 2) continue;
        entities.push_back(
            std::make_unique<ZrdCoverRebarNew>(member.Handle(), spec, std::move(bar), dims[4], dims[5]));
    }
    for (const std::unique_ptr<ZrdCoverRebarNew>& entity : entities) {
        const std::uint64_t id = AppendEntityToFloor(entity.get(), transaction);
        if (id != 0 && ids != nullptr) ids->push_back(id);
    }
    member.SetSupportLine(std::move(path));
}

} // namespace korvath
