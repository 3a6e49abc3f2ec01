// ID2D1LinearGradientBrush. Internal to the layer.
#pragma once

#include "platform/d2d/brush_source.h"
#include "platform/d2d/com_object.h"
#include "platform/d2d/gradient_stop_collection.h"

namespace platform::d2d {

// Builds its cairo pattern once, in the constructor, so drawing only has to set it as the source
// and never goes back to the stops.
class LinearGradientBrush final : public ComObject<ID2D1LinearGradientBrush>, public BrushSource {
public:
    LinearGradientBrush(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& line,
                        const D2D1_BRUSH_PROPERTIES* properties, const GradientStopCollection& stops);

    void Apply(cairo_t* cr) const override;

private:
    ~LinearGradientBrush() override;

    // Owned; replaced by a transparent colour when the gradient is unusable.
    cairo_pattern_t* pattern_;
};

} // namespace platform::d2d
