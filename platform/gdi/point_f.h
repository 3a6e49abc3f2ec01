// A point with fractional coordinates. Internal to the layer.
#pragma once

namespace platform::gdi {

struct PointF {
    double x, y;
};

} // namespace platform::gdi
