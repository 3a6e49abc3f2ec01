// Font faces of glyph runs. Metrics are read with harfbuzz from the font's own tables (the
// same extents pango lays lines out with), so a line's height and a face's ascent agree.
#include "platform/d2d/font_face.h"

#include <algorithm>
#include <cmath>
#include <hb-ot.h>
#include <hb.h>
#include <pango/pangocairo.h>

namespace platform::d2d {

namespace {

// Turns a pango font into a face with fixed metrics in design units and a font matrix reduced to
// an em of one. Create checks the font and derives the matrix, then the constructor takes its
// references and has DesignMetrics read the tables once. Nothing changes a face afterwards, so
// GetMetrics just copies the stored values. Values too large or small for the 16-bit fields are
// clamped instead of wrapping.
UINT16 ToU16(hb_position_t v) {
    return static_cast<UINT16>(std::clamp<hb_position_t>(v, 0, 0xFFFF));
}
std::int16_t ToI16(hb_position_t v) {
    return static_cast<std::int16_t>(std::clamp<hb_position_t>(v, -32768, 32767));
}

// The 1000/800/200 values are returned only when pango has no harfbuzz font. The harfbuzz font and
// face obtained from pango are borrowed; only the unscaled font made here is destroyed.
DWRITE_FONT_METRICS DesignMetrics(PangoFont* font) {
    DWRITE_FONT_METRICS m{};
    m.designUnitsPerEm = 1000;
    m.ascent = 800;
    m.descent = 200;
    hb_font_t* scaled = pango_font_get_hb_font(font);
    if (!scaled) return m;
    hb_face_t* face = hb_font_get_face(scaled);
    hb_font_t* unscaled = hb_font_create(face); // scale = units per em
    // The clamp keeps the value within UINT16 and above zero, since BuildLayout divides by it.
    const unsigned upem = std::clamp(hb_face_get_upem(face), 16u, 16384u);
    m.designUnitsPerEm = static_cast<UINT16>(upem);
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(unscaled, &extents) && extents.ascender - extents.descender > 0) {
        m.ascent = ToU16(extents.ascender);
        // Harfbuzz gives the descender as negative below the baseline, while DirectWrite wants a
        // positive depth: -200 becomes 200.
        m.descent = ToU16(-extents.descender);
        m.lineGap = ToI16(extents.line_gap);
    } else {
        // Splits the em 4:1 when the font has no usable extents: 1000 units give 800 and 200.
        m.ascent = static_cast<UINT16>(upem * 4 / 5);
        m.descent = static_cast<UINT16>(upem / 5);
    }
    hb_position_t v = 0;
    // Needs m.ascent already set, since it is the fallback here and, halved, for the x-height.
    m.capHeight =
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_CAP_HEIGHT, &v) ? ToU16(v) : m.ascent;
    m.xHeight =
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_X_HEIGHT, &v) ? ToU16(v) : m.ascent / 2;
    m.underlinePosition = hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, &v)
                              ? ToI16(v)
                              : ToI16(-static_cast<hb_position_t>(upem / 10));
    m.underlineThickness = hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &v)
                               ? ToU16(v)
                               : static_cast<UINT16>(upem / 20);
    m.strikethroughPosition = hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_STRIKEOUT_OFFSET, &v)
                                  ? ToI16(v)
                                  : ToI16(static_cast<hb_position_t>(upem * 3 / 10));
    m.strikethroughThickness = hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_STRIKEOUT_SIZE, &v)
                                   ? ToU16(v)
                                   : m.underlineThickness;
    hb_font_destroy(unscaled);
    return m;
}

} // namespace

// Returns null for a null font, a font without a cairo side or a scaled font in an error state;
// the constructor relies on these checks.
FontFace* FontFace::Create(PangoFont* font, bool simSunCell) {
    if (!font || !PANGO_IS_CAIRO_FONT(font)) return nullptr;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_matrix_t unit;
    cairo_scaled_font_get_font_matrix(scaled, &unit);
    // The em size is the matrix's vertical scale; what remains is the shear of an oblique.
    const double em = std::hypot(unit.xy, unit.yy);
    // Also catches NaN, so the division below never uses a zero or non-finite em. A plain 16-unit
    // matrix (16, 0, 0, 16) becomes (1, 0, 0, 1).
    if (!(em > 0) || !std::isfinite(em))
        cairo_matrix_init_identity(&unit);
    else
        cairo_matrix_init(&unit, unit.xx / em, unit.yx / em, unit.xy / em, unit.yy / em, 0, 0);
    return MakeCom<FontFace>(font, cairo_scaled_font_get_font_face(scaled), unit, simSunCell);
}

// Takes its own reference to both the font and the cairo face, which the destructor gives back.
FontFace::FontFace(PangoFont* font, cairo_font_face_t* cairoFace, const cairo_matrix_t& unitMatrix,
                   bool simSunCell)
    : font_(PANGO_FONT(g_object_ref(font))), cairoFace_(cairo_font_face_reference(cairoFace)),
      unitMatrix_(unitMatrix), metrics_(DesignMetrics(font)) {
    if (simSunCell) {
        // SimSun's cell: ascent 220/256 and descent 36/256 of the em, no line gap.
        const unsigned upem = metrics_.designUnitsPerEm;
        // Adding 128 rounds to nearest: 1000 units give 220128 / 256 = 859. Descent is the
        // remainder, 141, so the two always add up to exactly one em.
        metrics_.ascent = static_cast<UINT16>((upem * 220 + 128) / 256);
        metrics_.descent = static_cast<UINT16>(upem - metrics_.ascent);
        metrics_.lineGap = 0;
    }
}

FontFace::~FontFace() {
    cairo_font_face_destroy(cairoFace_);
    g_object_unref(font_);
}

void FontFace::GetMetrics(DWRITE_FONT_METRICS* fontFaceMetrics) {
    if (fontFaceMetrics) *fontFaceMetrics = metrics_;
}

} // namespace platform::d2d
