// StripLevelChange: one point along a strip footing's axis at which its bottom level
// changes, as the footing keeps it in its list of marks; the drawing shows the two heights
// in metres, joined by a tilde when they differ.
#pragma once

#include <algorithm>
#include <cstdint>

namespace korvath {

struct StripLevelChange {
    // Position along the axis as a fraction of the axis's plan length, from the start.
    double ratio = 0.0;
    // How much the bottom rises from the previous point to this one, and how much in all
    // at this point (mm).
    std::int32_t rise = 0;
    std::int32_t step = 0;

    // The footing sums the larger height over its marks for one of its queries.
    int LargerHeight() const { return std::max(rise, step); }
    // Equal positions (never when either is not a number) and equal heights: two footings
    // compare their mark lists element by element with it.
    bool Equals(const StripLevelChange& other) const
    {
        return ratio == other.ratio && rise == other.rise && step == other.step;
    }
};

} // namespace korvath
