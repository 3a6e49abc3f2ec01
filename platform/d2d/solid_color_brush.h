// ID2D1SolidColorBrush. Internal to the layer.
#pragma once

#include "platform/d2d/brush_source.h"
#include "platform/d2d/com_object.h"

namespace platform::d2d {

class SolidColorBrush final : public ComObject<ID2D1SolidColorBrush>, public BrushSource {
public:
    SolidColorBrush(const D2D1_COLOR_F& color, const D2D1_BRUSH_PROPERTIES* properties)
        : BrushSource(properties), color_(color) {}

    // A null colour leaves the brush as it was.
    void STDMETHODCALLTYPE SetColor(const D2D1_COLOR_F* color) override {
        if (color) color_ = *color;
    }
    D2D1_COLOR_F STDMETHODCALLTYPE GetColor() const override { return color_; }
    // UnitInterval is applied here and not in SetColor, so GetColor returns the colour exactly as
    // it was set. cairo takes colour that is not premultiplied, so opacity_ scales alpha alone:
    // alpha 0.5 at opacity 0.5 gives 0.25.
    void Apply(cairo_t* cr) const override {
        cairo_set_source_rgba(cr, UnitInterval(color_.r), UnitInterval(color_.g), UnitInterval(color_.b),
                              UnitInterval(color_.a) * opacity_);
    }

private:
    ~SolidColorBrush() override = default;

    D2D1_COLOR_F color_;
};

} // namespace platform::d2d
