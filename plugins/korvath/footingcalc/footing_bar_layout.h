// The bottom bar meshes of an isolated footing laid out as sets of equal parallel bars, in
// the footing's own frame: x along its length (u), y along its width (v), from the base
// corner. Each mesh direction gives one set (no reduction), an edge pair and the staggered
// bars between them (both ends reduced), or full-length and shortened bars (one end).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class FootingBlock;

// Kind flags of a bar set.
inline constexpr std::uint8_t kFootingBarsStaggered = 0x01;
inline constexpr std::uint8_t kFootingBarsHalfFirstStep = 0x02;
// The set spreads to the right of its bar direction (the Y bars).
inline constexpr std::uint8_t kFootingBarsSpreadRight = 0x80;

struct FootingBarSet {
    // Start of the first bar, in the footing's frame.
    sys::Point2d start;
    // Along the bars; its length is the pitch from one bar to the next.
    sys::Point2d step;
    int count = 0;
    std::uint8_t kindFlags = 0;
    int barLength = 0;
    // From the first to the last bar, across the bars.
    int extent = 0;
    // The spacing a description shows; 0 for none.
    int explicitSpacing = 0;
    int tail = 0;

    bool operator==(const FootingBarSet&) const = default;
};

// One mesh direction of a footing.
struct FootingBarDirection {
    bool alongLength = true; // the X bars; false for the Y bars
    double sizeAlong = 0.0;  // of the footing along the bars
    double sizeAcross = 0.0; // across them
    int spacing = 0;
    int startDistance = 0;
    int startCover = 0;
    int endCover = 0;
    bool reduceStart = false;
    bool reduceEnd = false;
    // Where the first bar starts, in the footing's frame.
    sys::Point2d start;
};

// The sets of one direction; none for a spacing below 5. A footing too narrow for the
// reduced pattern (both ends with fewer than 3 bars, one end with fewer than 4) gets its
// bars at full length rather than a set whose count would fall below zero.
std::vector<FootingBarSet> LayOutFootingBars(const FootingBarDirection& direction);

// The four reduce flags of sides 0 (X start), 1 (Y start), 2 (X end), 3 (Y end) from the
// sides' modes (0 automatic, 1 reduce, 2 do not reduce). With the second tier just placed
// around columns, an automatic side is reduced when the footing is at least 2500 long in
// that bar direction and the columns' centre lies at least 1250 from the side; otherwise
// by the size alone.
struct FootingReduceFlags {
    bool xStart = false;
    bool yStart = false;
    bool xEnd = false;
    bool yEnd = false;
};
FootingReduceFlags FootingReductions(const FootingBlock& block, const int modes[4], bool tierFromColumns);

// Places an unplaced second tier around the columns standing on the footing: the box of
// their outline points in the footing's frame, grown by 50 and held inside the base, each
// value truncated. False, and the tier's offsets and sizes set to 0, without any point.
bool PlaceSecondTierAroundColumns(FootingBlock* block,
                                  const std::vector<std::vector<sys::Point2d>>& columnOutlines);

} // namespace korvath
