// RampTrackPoint: the slab-top elevation at one vertex of the ramp's centre line (mm above the
// top of the floor), where on the line it stands, and the main bars of the stretch that
// starts there when they differ from the ramp's own.
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

struct RampTrackPoint {
    std::int32_t elevation = 0;
    // Below 22 the index of a centre-line vertex; from 22 on a distance along the line.
    double position = 0.0;
    sys::RebarSpacingSpec topBar;    // all 0: none
    sys::RebarSpacingSpec bottomBar; // all 0: none

    // The override when it is valid, else the ramp's bar.
    sys::RebarSpacingSpec TopMainBar(const sys::RebarSpacingSpec& ramps) const {
        return topBar.IsValid() ? topBar : ramps;
    }
    sys::RebarSpacingSpec BottomMainBar(const sys::RebarSpacingSpec& ramps) const {
        return bottomBar.IsValid() ? bottomBar : ramps;
    }
    void ClearBars() {
        topBar.Clear();
        bottomBar.Clear();
    }
    bool operator==(const RampTrackPoint& o) const {
        return elevation == o.elevation && position == o.position && topBar.diameterByte == o.topBar.diameterByte &&
               topBar.word == o.topBar.word && bottomBar.diameterByte == o.bottomBar.diameterByte &&
               bottomBar.word == o.bottomBar.word;
    }
};

} // namespace haldric
