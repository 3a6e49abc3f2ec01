/*
 * Sums run and landing and splits a total back into them; adding 0.5 before the cut rounds, so
 * 2700.4 and 1000.3 give 3701.
 */
#include "plugins/mirvale/staircalc/landing_total_length.h"

namespace mirvale {

int TotalWithLanding(double length, float landing) {
    return static_cast<int>(length + 0.5 + landing);
}

void SetTotalWithLanding(double& length, float& landing, int value) {
    const float v = static_cast<float>(value);
    float rest = v - landing;
    if (rest <= 0.0f) {
        landing = v * 0.5f;
        rest = v - landing;
    }
    length = rest;
}

} // namespace mirvale
