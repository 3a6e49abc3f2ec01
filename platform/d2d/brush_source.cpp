// Brush opacity and transform, shared by the brushes.
#include "platform/d2d/brush_source.h"

#include <algorithm>
#include <cmath>

namespace platform::d2d {

double UnitInterval(float v) {
    // std::clamp would pass NaN through, since comparisons with it are false.
    if (std::isnan(v)) return 0.0;
    return std::clamp(static_cast<double>(v), 0.0, 1.0);
}

BrushSource::BrushSource(const D2D1_BRUSH_PROPERTIES* properties) {
    // Null keeps the member defaults: opacity 1, identity transform.
    if (properties) {
        opacity_ = UnitInterval(properties->opacity);
        transform_ = properties->transform;
    }
}

bool BrushSource::PatternMatrix(cairo_matrix_t* matrix) const {
    cairo_matrix_init(matrix, transform_._11, transform_._12, transform_._21, transform_._22, transform_._31,
                      transform_._32);
    // Inverts in place, so a brush scale of 2 becomes 0.5; a scale of 0 has no inverse and gives
    // false.
    return cairo_matrix_invert(matrix) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform::d2d
