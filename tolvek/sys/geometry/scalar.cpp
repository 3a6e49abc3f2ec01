// IntPow.
#include "tolvek/sys/geometry/scalar.h"

#include <cmath>

namespace sys {

// Works in doubles throughout, so base 2 with exponent -1 gives 0.5.
double IntPow(int base, int exponent) {
    return std::pow(static_cast<double>(base), static_cast<double>(exponent));
}

} // namespace sys
