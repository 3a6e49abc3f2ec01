// The shape and spread of the hanger bars at a secondary-beam crossing, from the main beam's
// section.
#pragma once

#include <cstdint>

namespace korvath {

struct HangerShape {
    // Bend angle of the inclines, degrees.
    int angle = 0;
    // Length of each incline, mm.
    int slope = 0;
};

// Deep beams (over 800) bend their hanger bars at 60 degrees, others at 45; `height` is the
// rise of the inclines.
HangerShape HangerShapeFor(int sectionHeight, int height);

struct HangerSpread {
    // Width across the beam the bars are spread over, mm.
    int reach = 0;
    // Between neighbouring bars; 0 for a single bar.
    int spacing = 0;
};

HangerSpread HangerSpreadFor(int sectionWidth, int sideCover, int count);

} // namespace korvath
