/*
 * Room D between the end stirrups is thickness less offset, cover and 100, in 64 bits so extreme
 * inputs cannot overflow; the end depths go in first, then n evenly spaced ones.
 */
#include "plugins/pellimor/rebar_editor/foundation_stirrup_levels.h"

namespace pellimor {

std::vector<double> FoundationStirrupDepths(std::int32_t thickness, std::int32_t bottomCover,
                                            const sys::RebarSpacingSpec& stirrups) {
    const std::int64_t room = std::int64_t{thickness} - kFoundationStirrupOffset - bottomCover - 100;
    std::vector<double> depths;
    if (room <= 0) return depths;
    const double D = static_cast<double>(room);
    depths.push_back(kFoundationStirrupOffset);
    depths.push_back(kFoundationStirrupOffset + D);
    const int S = stirrups.IsValid() ? stirrups.Spacing() : 500;
    int n = 0;
    // Thickness 1000, cover 150, spacing 200: D = 650, n = int(2.85) = 2, pitch about 217.
    if (S < 50)
        n = S - 2; // a count of the stirrups, the two end ones included
    else if (S < D)
        n = static_cast<int>(D / S + 0.6 - 1);
    if (n <= 0) return depths;
    const double pitch = D / (n + 1);
    for (int i = 1; i <= n; ++i) depths.push_back(kFoundationStirrupOffset + i * pitch);
    return depths;
}

} // namespace pellimor
