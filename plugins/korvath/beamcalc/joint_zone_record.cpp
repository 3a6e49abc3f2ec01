/*
 * Measures a span along the beam's first span and works out which stretches of it are still free
 * for joints. Zones and exclusions collect in the record until AppendFreeZones subtracts one from
 * the other, hands over the result and forgets the exclusions. FindJointZone then locates a
 * position in such a gathered list.
 */
#include "plugins/korvath/beamcalc/joint_zone_record.h"

#include <algorithm>

#include "plugins/korvath/bars/whole_millimetres.h"

namespace korvath {

JointZoneRecord::JointZoneRecord(const BeamRebarCalculator* calculator,
                                 const std::vector<sys::Point2d>& firstSpanAxis,
                                 const std::vector<sys::Point2d>& spanAxis, double spanLength)
    : owner(calculator) {
    if (!firstSpanAxis.empty()) {
        origin = firstSpanAxis.front();
        direction = firstSpanAxis.back().Subtract(firstSpanAxis.front()).Normalized();
    }
    if (!spanAxis.empty()) {
        start = WholeMillimetres(spanAxis.front().Subtract(origin).Dot(direction));
    }
    end = WholeMillimetres(start + spanLength);
}

// Swapping with empty vectors releases their memory, which clear alone does not do.
void JointZoneRecord::Reset() {
    owner = nullptr;
    std::vector<JointZone>().swap(zones);
    std::vector<JointZone>().swap(exclusions);
}

void JointZoneRecord::Clear() {
    zones.clear();
    exclusions.clear();
}

void JointZoneRecord::AddExclusion(int from, int to) {
    exclusions.push_back({from, to});
}

void JointZoneRecord::AppendFreeZones(std::vector<JointZone>& out) {
    // Works on a copy, so the record keeps its full zones for the next gathering.
    std::vector<JointZone> free = zones;
    for (const JointZone& cut : exclusions) {
        // Widened to 64 bits so that adding 5 below cannot overflow.
        const std::int64_t lo = cut.from;
        const std::int64_t hi = cut.to;
        for (std::size_t k = 0; k < free.size();) {
            JointZone& zone = free[k];
            // Touching stretches meet.
            if (std::max<std::int64_t>(lo, zone.from) > std::min<std::int64_t>(zone.to, hi)) {
                ++k;
                continue;
            }
            if (zone.from >= lo + 5 && zone.to < hi) {
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            if (lo > zone.from && hi < zone.to) {
                // Built before zone.to is cut, because it needs the old end. A cut of 1000 to 1500
                // in a zone of 0 to 3000 leaves 0 to 1000 and 1500 to 3000. The insert may move
                // the elements, so zone must not be used after it.
                const JointZone after{cut.to, zone.to};
                zone.to = cut.from;
                free.insert(free.begin() + static_cast<std::ptrdiff_t>(k) + 1, after);
                break;
            }
            // A zone that begins less than 5 after the cut and ends inside it is cut back to
            // the cut's start and becomes empty or reversed.
            if (lo < zone.to && zone.to <= hi) {
                zone.to = cut.from;
            } else if (lo <= zone.from && zone.from < hi) {
                zone.from = cut.to;
            }
            ++k;
        }
    }
    out.insert(out.end(), free.begin(), free.end());
    exclusions.clear();
}

int FindJointZone(const std::vector<JointZone>& zones, int position) {
    int containing = 0;
    int before = 0;
    int after = 0;
    const int count = static_cast<int>(std::min<std::size_t>(zones.size(), kMaxJointZones));
    for (int i = 1; i <= count; ++i) {
        const JointZone& zone = zones[static_cast<std::size_t>(i - 1)];
        if (zone.from <= position && position <= zone.to) {
            containing = i;
        } else if (zone.to < position) {
            before = i;
        } else if (after == 0 && position < zone.from) {
            after = i;
        }
    }
    // For zones 0 to 3000 and 6000 to 9000, position 4000 has zone 1 before and zone 2 after it,
    // packed as 1024 + 2 = 1026.
    return (containing << 20) | (before << 10) | after;
}

} // namespace korvath
