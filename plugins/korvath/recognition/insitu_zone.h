// InsituZone: one stretch of a beam piece in which one in-situ annotation text is chosen: the
// text overlapping it whose centre comes first along the beam, and on an end zone the one
// nearest the beam.
#pragma once

#include "plugins/korvath/notation/cad_text_pick.h"

namespace korvath {

struct InsituZone {
    double from = 0.0;
    double to = 0.0;
    CadTextPick* best = nullptr;

    // Refuses a text farther from the beam than the current best on the same side.
    void Offer(CadTextPick* text, bool below);
    void Update(CadTextPick* text);
};

// The centre of a text along a piece from its scratch stretch (start, end).
double TextCentre(const CadTextPick& text);

} // namespace korvath
