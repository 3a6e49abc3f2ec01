// JointZoneRecord: where along a beam the joints of one span's long bars may go. Positions
// are whole millimetres measured from the first axis point of the beam's first span along
// that span's direction; a span's zones are the middle third or the two end thirds, less
// the stretches that the joints already placed there keep free for staggering.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class BeamRebarCalculator;

// A stretch [from, to] along the beam.
struct JointZone {
    int from = 0;
    int to = 0;

    bool operator==(const JointZone&) const = default;
};

struct JointZoneRecord {
    const BeamRebarCalculator* owner = nullptr;
    // Unit plan direction of the beam's first span, from its first axis point to its last.
    sys::Point2d direction;
    // The first axis point of the beam's first span.
    sys::Point2d origin;
    std::vector<JointZone> zones;
    // Stretches around the joints placed on this span since its zones were last gathered.
    std::vector<JointZone> exclusions;
    // The span's first axis point along the beam, and that plus the span's length.
    int start = 0;
    int end = 0;

    JointZoneRecord() = default;
    // The record of a span: the beam's first span's axis gives the measure; both lists
    // start empty.
    JointZoneRecord(const BeamRebarCalculator* calculator, const std::vector<sys::Point2d>& firstSpanAxis,
                    const std::vector<sys::Point2d>& spanAxis, double spanLength);

    // No owner, both lists emptied and freed.
    void Reset();
    void Clear();
    void AddExclusion(int from, int to);
    // Appends the zones less the exclusions to out, then forgets the exclusions: a later
    // bar only keeps clear of the joints placed since the zones were last gathered.
    void AppendFreeZones(std::vector<JointZone>& out);
};

// The zones a joint lookup considers; numbers must fit the 10-bit fields of the answer.
constexpr int kMaxJointZones = 1023;

// Where a position lies among the zones (numbered from 1): the last zone that contains it in
// bits 20 and up, the last zone that ends before it in bits 10-19, the first zone that
// begins after it in bits 0-9; 0 in a field means none. Only the first kMaxJointZones
// zones are looked at.
int FindJointZone(const std::vector<JointZone>& zones, int position);

inline int ContainingZone(int packed) {
    return packed >> 20;
}
inline int ZoneBefore(int packed) {
    return (packed >> 10) & 0x3FF;
}
inline int ZoneAfter(int packed) {
    return packed & 0x3FF;
}

} // namespace korvath
