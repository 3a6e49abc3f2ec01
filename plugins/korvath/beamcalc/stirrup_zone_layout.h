// The stirrup zones of a group of one stirrup spec, and the operations that lay further
// stretches (additional stirrups, extra ranges) over a zone list. Free of the calculator so
// that the zone rules can be checked on their own.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/beamcalc/calc_stirrup_zone.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

struct SpanMark;

// What the zones of a single-spec group depend on; lengths in mm.
struct SingleGroupZoneInput {
    std::int32_t groupLength = 0;
    StirrupSpec spec;
    // Both ends supported or both free: only then are there dense zones at the ends.
    bool denseAtEnds = false;
    // The floor's dense-zone length (seismic minimum already applied).
    std::int32_t denseLength = 0;
    // Ends whose first support is a beam when such ends get no dense zone.
    bool noDenseAtStart = false;
    bool noDenseAtEnd = false;
    // Haunch lengths at the ends (0 none), the dense length beside a haunch and the haunch
    // stirrup spacing.
    std::int32_t startHaunch = 0;
    std::int32_t endHaunch = 0;
    std::int32_t haunchDense = 0;
    std::int32_t haunchSpacing = 0;
};

// The calculator's zones and the span's zones of a single-spec group, in order along it.
void LayOutSingleGroupZones(const SingleGroupZoneInput& in, std::vector<CalcStirrupZone>* zones,
                            std::vector<StirrupZone>* spanZones);

// Lays [start, start + length) over the zones with the given kind, extra count and source.
void MarkZoneIn(std::vector<CalcStirrupZone>& zones, int start, int length, int kind, int extra, int source);

// Joins each zone into the one before it when kind, legs, spacing and a non-negative group
// value agree; two kind-2 zones of different marks add their extra counts.
void MergeEqualZones(std::vector<CalcStirrupZone>& zones);

// The two stretches {start, length} of additional stirrups beside a crossing beam; none
// when the mark has no additional stirrups.
struct ZoneStretch {
    std::int32_t start = 0;
    std::int32_t length = 0;
    bool operator==(const ZoneStretch&) const = default;
};
std::vector<ZoneStretch> AdditionalStirrupStretches(const SpanMark& mark);

} // namespace korvath
