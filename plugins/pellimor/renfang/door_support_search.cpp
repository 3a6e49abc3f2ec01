#include "plugins/pellimor/renfang/door_support_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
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

// Searches one floor; floorBottom stands in for a bottom the member leaves unset, level is
// the tested absolute elevation.
DoorSupportHit SearchFloor(std::uint64_t floor, int floorBottom, double level, const sys::Point2d& probe) {
    DoorSupportHit hit;
    ForEachEntity(floor, [&](sys::HandledObject& object) {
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
    });
    return hit;
}

} // namespace

DoorSupportHit FindSupportAt(const sys::Point3d& p, const sys::Point2d& dir) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return {};
    const sys::Point2d probe = sys::Point2d(p.x, p.y) + dir * kProbeStep;
    const std::uint64_t current = database->CurrentFloorId();
    int bottom = 0;
    if (!GetFloorInfo(current, nullptr, nullptr, &bottom)) return {};
    const double level = bottom + p.z;
    if (!std::isfinite(level)) return {};
    DoorSupportHit hit = SearchFloor(current, bottom, level, probe);
    if (hit.support != nullptr) return hit;
    const std::uint64_t next = database->NextFloorId(current);
    int nextBottom = 0;
    if (next == 0 || !GetFloorInfo(next, nullptr, nullptr, &nextBottom)) return {};
    return SearchFloor(next, nextBottom, level, probe);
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
