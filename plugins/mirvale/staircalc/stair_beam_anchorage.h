// How far each bar of a stair beam's two rows reaches past the beam's ends: into the column,
// wall or beam of the floor that carries the end (straight up to la, bent otherwise), or into
// the neighbouring stair beam where none does; and how far a column reaches into the beam,
// where the stirrups begin.
#pragma once

#include <vector>

#include "plugins/mirvale/staircalc/stair_beam_notation.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace mirvale {

struct BarEnds {
    double start = 0, end = 0; // beyond x = 0 and beyond x = L; negative when short of it
    bool straightStart = false, straightEnd = false;
};

struct BeamAnchorage {
    std::vector<BarEnds> top, bottom; // one per bar of each first row
    int startOffset = 0, endOffset = 0; // where a column's inner face lies inside the beam
};

// The beam frame placed by m (its soffit at the z translation), of length L and width W; c and
// d the widths of the neighbouring stair beams at the start and the far end.
BeamAnchorage AnchorBeamEnds(const sys::Matrix44& m, int length, int width, int cover, int c, int d,
                             const StairBeamBars& bars);

// The y of bar i of a row of n across the width between the covers; a row of one bar lies on
// the first cover line.
int RowY(int i, int n, int width, int cover);

} // namespace mirvale
