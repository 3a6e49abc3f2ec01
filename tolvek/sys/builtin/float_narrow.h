// Narrowing of doubles into the float fields of records without undefined behaviour.
#pragma once

#include <cfloat>

namespace sys {

// Finite values beyond the float range saturate at +-FLT_MAX; NaN and infinities pass.
inline float NarrowToFloat(double v) {
    if (v > FLT_MAX && v <= DBL_MAX) return FLT_MAX;
    if (v < -FLT_MAX && v >= -DBL_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// Whether a value fits a float field as it is (finite and within range).
inline bool FitsFloat(double v) {
    return v >= -FLT_MAX && v <= FLT_MAX;
}

} // namespace sys
