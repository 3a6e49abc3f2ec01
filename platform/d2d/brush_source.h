// What every brush of ours gives the render target: a cairo source in the target's world
// space, with the brush's own opacity and transform. Internal to the layer.
#pragma once

#include <cairo.h>

#include "platform/d2d/d2d1.h"

namespace platform::d2d {

class BrushSource {
public:
    virtual ~BrushSource() = default;
    // Makes the brush the source of cr, whose matrix is the world transform of the drawing.
    virtual void Apply(cairo_t* cr) const = 0;

protected:
    explicit BrushSource(const D2D1_BRUSH_PROPERTIES* properties);
    // The brush transform as a cairo pattern matrix (world space to brush space); false when
    // it cannot be inverted.
    bool PatternMatrix(cairo_matrix_t* matrix) const;

    double opacity_ = 1.0;
    D2D1_MATRIX_3X2_F transform_{1, 0, 0, 1, 0, 0};
};

// A colour part or opacity as cairo takes it: within 0 to 1, NaN as 0.
double UnitInterval(float v);

} // namespace platform::d2d
