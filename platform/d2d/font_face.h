// IDWriteFontFace over a pango font: its design metrics and the cairo face that draws its
// glyphs. Internal to the layer.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include "platform/d2d/com_object.h"
#include "platform/d2d/dwrite.h"

namespace platform::d2d {

class FontFace final : public ComObject<IDWriteFontFace> {
public:
    // Null when pango gives the font no cairo face. With simSunCell the face reports the
    // vertical proportions of SimSun (see font_system.cpp) instead of the font's own.
    static FontFace* Create(PangoFont* font, bool simSunCell);
    FontFace(PangoFont* font, cairo_font_face_t* cairoFace, const cairo_matrix_t& unitMatrix,
             bool simSunCell);

    void STDMETHODCALLTYPE GetMetrics(DWRITE_FONT_METRICS* fontFaceMetrics) override;

    const DWRITE_FONT_METRICS& Metrics() const { return metrics_; }
    cairo_font_face_t* CairoFace() const { return cairoFace_; }
    // The font matrix for one unit of em size (pango may shear it for a synthetic italic).
    const cairo_matrix_t& UnitFontMatrix() const { return unitMatrix_; }

private:
    ~FontFace() override;

    PangoFont* font_;
    cairo_font_face_t* cairoFace_;
    cairo_matrix_t unitMatrix_;
    DWRITE_FONT_METRICS metrics_{};
};

} // namespace platform::d2d
