// Linear gradients as cairo linear patterns. Cairo interpolates stops in the colour values as
// stored, which is Direct2D's D2D1_GAMMA_2_2; D2D1_GAMMA_1_0 is drawn the same way.
#include "platform/d2d/linear_gradient_brush.h"

#include <cmath>

namespace platform::d2d {

LinearGradientBrush::LinearGradientBrush(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& line,
                                         const D2D1_BRUSH_PROPERTIES* properties,
                                         const GradientStopCollection& stops)
    : BrushSource(properties), pattern_(cairo_pattern_create_linear(line.startPoint.x, line.startPoint.y,
                                                                    line.endPoint.x, line.endPoint.y)) {
    for (const D2D1_GRADIENT_STOP& stop : stops.Stops()) {
        const double offset = std::isnan(stop.position) ? 0.0 : static_cast<double>(stop.position);
        cairo_pattern_add_color_stop_rgba(pattern_, offset, UnitInterval(stop.color.r),
                                          UnitInterval(stop.color.g), UnitInterval(stop.color.b),
                                          UnitInterval(stop.color.a) * opacity_);
    }
    switch (stops.Extend()) {
    case D2D1_EXTEND_MODE_WRAP:
        cairo_pattern_set_extend(pattern_, CAIRO_EXTEND_REPEAT);
        break;
    case D2D1_EXTEND_MODE_MIRROR:
        cairo_pattern_set_extend(pattern_, CAIRO_EXTEND_REFLECT);
        break;
    default:
        cairo_pattern_set_extend(pattern_, CAIRO_EXTEND_PAD);
        break;
    }
    cairo_matrix_t matrix;
    const bool invertible = PatternMatrix(&matrix);
    if (invertible) cairo_pattern_set_matrix(pattern_, &matrix);
    // A gradient along points that are not finite, or through a transform that flattens the
    // plane, paints nothing rather than putting the target's cairo context in an error state.
    if (!invertible || cairo_pattern_status(pattern_) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern_);
        pattern_ = cairo_pattern_create_rgba(0, 0, 0, 0);
    }
}

LinearGradientBrush::~LinearGradientBrush() {
    cairo_pattern_destroy(pattern_);
}

void LinearGradientBrush::Apply(cairo_t* cr) const {
    cairo_set_source(cr, pattern_);
}

} // namespace platform::d2d
