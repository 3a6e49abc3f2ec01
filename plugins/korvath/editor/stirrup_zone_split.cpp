#include "plugins/korvath/editor/stirrup_zone_split.h"

#include <cmath>

namespace korvath {

namespace {

// Where p stands against the segment from `a` to `b`: how far along it from `a`, how far off
// its line, and the segment's length. False for a segment of no length, which nothing can
// stand on.
struct StirrupSegmentPlace {
    double along = 0;
    double off = 0;
    double length = 0;
};

bool PlaceOnStirrupSegment(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p,
                           StirrupSegmentPlace* place) {
    const sys::Point2d d = b.Subtract(a);
    place->length = d.Length();
    if (place->length <= 0) return false;
    const sys::Point2d u = d.Normalized();
    const sys::Point2d r = p.Subtract(a);
    place->along = r.Dot(u);
    place->off = std::fabs(u.Cross(r));
    return true;
}

} // namespace

bool PointOnStirrupLines(const std::vector<Polyline2d>& zoneLines, const sys::Point2d& p) {
    for (const Polyline2d& z : zoneLines) {
        for (std::size_t i = 0; i + 1 < z.size(); ++i) {
            StirrupSegmentPlace at;
            if (!PlaceOnStirrupSegment(z[i], z[i + 1], p, &at)) continue;
            if (at.along >= 0 && at.along <= at.length && at.off <= 20) return true;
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
            StirrupSegmentPlace place;
            if (!PlaceOnStirrupSegment(z[i], z[i + 1], p, &place)) continue;
            const double c = place.along;
            if (place.off < 50 && c > 5 && c < place.length - 5) {
                const std::size_t at = j + inserted;
                const bool endZone = j == 0 || j + 1 == count;
                if (!(endZone && zones[at].zoneKind == 4)) {
                    const double split = walked + c;
                    ShapeStirrupZone first = zones[at];
                    first.length = static_cast<std::int32_t>(split);
                    zones[at].length = static_cast<std::int32_t>(zones[at].length - split);
                    // The zone's stirrups shared by length until the calculator counts
                    // them again: the two halves still add up to what was there.
                    const std::int32_t whole = first.length + zones[at].length;
                    if (whole > 0) {
                        first.count = static_cast<std::uint16_t>(
                            std::lround(static_cast<double>(zones[at].count) * first.length / whole));
                        zones[at].count = static_cast<std::uint16_t>(zones[at].count - first.count);
                    }
                    zones.insert(zones.begin() + static_cast<std::ptrdiff_t>(at), first);
                    ++inserted;
                    changed = true;
                }
                break;
            }
            walked += place.length;
        }
    }
    return changed;
}

} // namespace korvath
