// Angle constants and NormalizeAngle: angles are radians throughout the library.
#pragma once

namespace sys {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 6.283185307179586;

// Brings an angle into [0, 2*pi] by whole turns. Values already in range are returned as
// they are, so exactly 2*pi stays 2*pi; a tiny negative value rounds up to exactly 2*pi.
double NormalizeAngle(double angle);

} // namespace sys
