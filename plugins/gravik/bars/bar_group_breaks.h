// The arithmetic of breaking a slab bar group in two: how the typed lap lies at the cut,
// how far the second bar line of a split group is staggered, and how the last stock piece
// of a line is fitted to a new length.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/gravik/bars/zsteel_segment.h"

namespace gravik {

// mode 0: the lap lies before the point ("-500"), 1: after it ("500"), 2: centred ("+500").
struct BreakOverlap {
    std::int32_t lap = 0;
    int mode = 1;
};

// The break's text evaluated with d the first diameter and truncated; no text, or one that does
// not evaluate, is no lap.
BreakOverlap ReadBreakOverlap(const wchar_t* text, double diameter);

// Where the bars of the two halves end at a cut without a coupler: the first half's end
// extension of line 1 and the second half's start extension of line 1.
struct CutExtensions {
    std::int32_t firstEnd = 0;
    std::int32_t secondStart = 0;
};
CutExtensions LapExtensionsAtCut(const BreakOverlap& overlap);

// How much earlier line 2 of a split group is cut than line 1: 1.3 laps to 10 mm, at least 1000.
std::int32_t SecondLineStagger(std::int32_t lap);

// Lengthens (or shortens) the last piece so that the pieces, laps taken off, cover total; a last
// piece of stock + 30 or more is cut to stock and the rest becomes a new piece after it.
void FitLastPiece(std::vector<BarPiece>& pieces, double total, std::int32_t stock, bool clear);

} // namespace gravik
