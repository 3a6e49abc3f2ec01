#include "plugins/pellimor/renfang/door_support_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/node/node_support_index.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace pellimor {
namespace {

// The probe lies this far beyond the point, so that a point on a face finds what lies behind.
constexpr double kProbeStep = 10;
// Half the length of the line a chord is measured on.
constexpr double kLineReach = 100000;

bool IsFramingClassName(const char* name) {
    return name != nullptr && (std::strcmp(name, "CZhuGouJian") == 0 || std::strcmp(name, "CQiangGouJian") == 0);
}

// The first framing member in the floor's list order whose elevation range holds the level
// and one of whose polygons holds the probe; floorBottom stands in for a bottom the member
// leaves unset. Within a calculation run only the members in the probe's plan cell are
// looked at, still in list order.
DoorSupportHit SearchFloor(std::uint64_t floor, int floorBottom, double level, const sys::Point2d& probe) {
    DoorSupportHit hit;
    const auto visit = [&](sys::HandledObject& object) {
        if (!IsFramingClassName(object.ClassName())) return true;
        std::int32_t range[2] = {floorBottom, floorBottom}; // top, bottom
        if (!object.GetProperty(1, range)) return true;
        if (!(range[0] > level && level > range[1])) return true;
        const OutlineList outlines = Outlines(object);
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            const auto& polygon = outlines[k];
            if (PointInOutline(polygon.data(), static_cast<int>(polygon.size()), probe) == 0) continue;
            hit.support = &object;
            hit.polygon = static_cast<int>(k);
            return false;
        }
        return true;
    };
    std::vector<sys::HandledObject*> near;
    if (RunNodeSupportsNear(floor, probe, near)) {
        for (sys::HandledObject* object : near)
            if (!visit(*object)) break;
    } else {
        ForEachEntity(floor, visit);
    }
    return hit;
}

// Every probe still missing its hit, on one floor. Testing each member for all probes in list
// order finds, for each probe, the first member that holds it: the probes are searched one by
// one.
template <std::size_t N>
void SearchFloor(std::uint64_t floor, int floorBottom, double level, const std::array<sys::Point2d, N>& probes,
                 std::array<DoorSupportHit, N>& hits) {
    for (std::size_t i = 0; i < N; ++i)
        if (hits[i].support == nullptr) hits[i] = SearchFloor(floor, floorBottom, level, probes[i]);
}

template <std::size_t N>
bool AnyMissing(const std::array<DoorSupportHit, N>& hits) {
    return std::any_of(hits.begin(), hits.end(), [](const DoorSupportHit& hit) { return hit.support == nullptr; });
}

// The current floor, then the next one for what is still missing, all at the height of z
// above the current floor's bottom.
template <std::size_t N>
std::array<DoorSupportHit, N> SearchFloors(double z, const std::array<sys::Point2d, N>& probes) {
    std::array<DoorSupportHit, N> hits{};
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return hits;
    const std::uint64_t current = database->CurrentFloorId();
    int bottom = 0;
    if (!GetFloorInfo(current, nullptr, nullptr, &bottom)) return hits;
    const double level = bottom + z;
    if (!std::isfinite(level)) return hits;
    SearchFloor(current, bottom, level, probes, hits);
    if (!AnyMissing(hits)) return hits;
    const std::uint64_t next = database->NextFloorId(current);
    int nextBottom = 0;
    if (next == 0 || !GetFloorInfo(next, nullptr, nullptr, &nextBottom)) return hits;
    SearchFloor(next, nextBottom, level, probes, hits);
    return hits;
}

} // namespace

DoorSupportHit FindSupportAt(const sys::Point3d& p, const sys::Point2d& dir) {
    const std::array<sys::Point2d, 1> probes = {sys::Point2d(p.x, p.y) + dir * kProbeStep};
    return SearchFloors(p.z, probes)[0];
}

DoorEndSupports FindEndSupports(const sys::Point3d& a, const sys::Point3d& b, const sys::Point2d& d) {
    const std::array<sys::Point2d, 2> probes = {sys::Point2d(a.x, a.y) - d * kProbeStep,
                                                sys::Point2d(b.x, b.y) + d * kProbeStep};
    const std::array<DoorSupportHit, 2> hits = SearchFloors(a.z, probes);
    return {hits[0], hits[1]};
}

int ChordLength(const sys::Point2d& p, const sys::Point2d& dir, const std::vector<sys::PolyVertex>& polygon) {
    const sys::Point2d a = p - dir * kLineReach, b = p + dir * kLineReach;
    std::vector<double> along;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& c = polygon[i].point;
        const sys::Point2d& d = polygon[(i + 1) % n].point;
        const sys::Point2d r = b - a, s = d - c;
        const double denom = r.x * s.y - r.y * s.x;
        // An edge along the line gives no single crossing.
        if (std::abs(denom) < 1e-12) continue;
        const sys::Point2d ac = c - a;
        const double t = (ac.x * s.y - ac.y * s.x) / denom;
        const double u = (ac.x * r.y - ac.y * r.x) / denom;
        if (t < 0 || t > 1 || u < 0 || u > 1) continue;
        const sys::Point2d x = a + r * t;
        along.push_back(x.x * dir.x + x.y * dir.y);
    }
    if (along.size() < 2) return 0;
    std::sort(along.begin(), along.end());
    const double length = std::abs(along[1] - along[0]) + 0.1;
    return length < 2147483647.0 ? static_cast<int>(length) : 0;
}

int ChordLength(const sys::Point2d& p, const sys::Point2d& dir, const sys::HandledObject& support, int k) {
    const OutlineList outlines = Outlines(support);
    if (k < 0 || static_cast<std::size_t>(k) >= outlines.size()) return 0;
    return ChordLength(p, dir, outlines[static_cast<std::size_t>(k)]);
}

} // namespace pellimor
