#include "plugins/korvath/editor/stirrup_zone_split.h"

#include <cmath>

namespace korvath {

bool PointOnStirrupLines(const std::vector<Polyline2d>& zoneLines, const sys::Point2d& p) {
    for (const Polyline2d& z : zoneLines) {
        for (std::size_t i = 0; i + 1 < z.size(); ++i) {
            const sys::Point2d d = z[i + 1].Subtract(z[i]);
            const double len = d.Length();
            if (len <= 0) continue;
            const sys::Point2d u = d.Normalized();
            const sys::Point2d r = p.Subtract(z[i]);
            const double c = r.Dot(u);
            if (c >= 0 && c <= len && std::fabs(u.Cross(r)) <= 20) return true;
        }
    }
    return false;
}

bool SplitStirrupZoneAt(std::vector<ShapeStirrupZone>& zones, const std::vector<Polyline2d>& zoneLines,
                        const sys::Point2d& p) {
    if (zones.size() != zoneLines.size()) return false;
    const std::size_t count = zoneLines.size();
    bool changed = false;
    std::size_t inserted = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const Polyline2d& z = zoneLines[j];
        double walked = 0;
        for (std::size_t i = 0; i + 1 < z.size(); ++i) {
            const sys::Point2d d = z[i + 1].Subtract(z[i]);
            const double len = d.Length();
            if (len <= 0) continue;
            const sys::Point2d u = d.Normalized();
            const sys::Point2d r = p.Subtract(z[i]);
            const double c = r.Dot(u);
            if (std::fabs(u.Cross(r)) < 50 && c > 5 && c < len - 5) {
                const std::size_t at = j + inserted;
                const bool endZone = j == 0 || j + 1 == count;
                if (!(endZone && zones[at].zoneKind == 4)) {
                    const double split = walked + c;
                    ShapeStirrupZone first = zones[at];
                    first.length = static_cast<std::int32_t>(split);
                    zones[at].length = static_cast<std::int32_t>(zones[at].length - split);
                    zones.insert(zones.begin() + static_cast<std::ptrdiff_t>(at), first);
                    ++inserted;
                    changed = true;
                }
                break;
            }
            walked += len;
        }
    }
    return changed;
}

} // namespace korvath
