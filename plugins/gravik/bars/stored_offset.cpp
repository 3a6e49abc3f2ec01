/*
 * Saves a point as two floats, x then y; WriteOffset takes an offset already reduced by the base
 * that ReadOffset adds back.
 */
#include "plugins/gravik/bars/stored_offset.h"

#include <cmath>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

float StoredFloat(double v) {
    if (std::isnan(v)) return 0.0f;
    // Just under the largest float, about 3.4e38, so the cast cannot overflow.
    constexpr double kMax = 3.0e38;
    return static_cast<float>(v > kMax ? kMax : v < -kMax ? -kMax : v);
}

void WriteOffset(sys::WriteStream& s, const sys::Point2d& v) {
    s.WriteFloat(StoredFloat(v.x));
    s.WriteFloat(StoredFloat(v.y));
}

sys::Point2d ReadOffset(sys::ReadStream& s, const sys::Point2d& base) {
    const float x = s.ReadFloat();
    const float y = s.ReadFloat();
    return {base.x + x, base.y + y};
}

} // namespace gravik
