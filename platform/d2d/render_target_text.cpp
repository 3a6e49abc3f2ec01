// Text on the render target: glyph runs drawn with the cairo face of their font, and text
// layouts drawn by handing their runs back to DrawGlyphRun, so that what a custom text
// renderer receives and what DrawTextLayout draws are the same glyphs at the same places.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/d2d/font_face.h"
#include "platform/d2d/layout_model.h"
#include "platform/d2d/render_target.h"
#include "platform/d2d/text_format_properties.h"

namespace platform::d2d {

namespace {

// Hands the runs of a layout to a render target with one brush.
class LayoutDrawer final : public ComObject<IDWriteTextRenderer> {
public:
    // Neither pointer gets an AddRef, so a drawer kept after DrawTextLayout returns would hold
    // pointers that may dangle.
    LayoutDrawer(ID2D1RenderTarget* target, ID2D1Brush* brush) : target_(target), brush_(brush) {}

    HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void*, BOOL* isDisabled) override {
        if (!isDisabled) return E_INVALIDARG;
        *isDisabled = FALSE;
        return S_OK;
    }
    // Reports the world transform alone; the DPI scale is reported separately by GetPixelsPerDip.
    // The third row of the 3x2 matrix, _31 and _32, becomes dx and dy.
    HRESULT STDMETHODCALLTYPE GetCurrentTransform(void*, DWRITE_MATRIX* transform) override {
        if (!transform) return E_INVALIDARG;
        D2D1_MATRIX_3X2_F m;
        target_->GetTransform(&m);
        *transform = {m._11, m._12, m._21, m._22, m._31, m._32};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void*, FLOAT* pixelsPerDip) override {
        if (!pixelsPerDip) return E_INVALIDARG;
        FLOAT x = 96, y = 96;
        // GetDpi fills both axes, but the interface asks for one ratio and the horizontal one is
        // used: 144 dpi gives 1.5.
        target_->GetDpi(&x, &y);
        *pixelsPerDip = x / 96.0f;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawGlyphRun(void*, FLOAT baselineOriginX, FLOAT baselineOriginY,
                                           DWRITE_MEASURING_MODE measuringMode,
                                           const DWRITE_GLYPH_RUN* glyphRun,
                                           const DWRITE_GLYPH_RUN_DESCRIPTION*, IUnknown*) override {
        // The target's DrawGlyphRun returns nothing, so this reports S_OK even when a run fails.
        // Such a failure is kept in the target's error state and comes out of EndDraw. The drawing
        // effect of the run is ignored: every run gets the same brush.
        target_->DrawGlyphRun({baselineOriginX, baselineOriginY}, glyphRun, brush_, measuringMode);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*,
                                            IUnknown*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*,
                                                IUnknown*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL, BOOL,
                                               IUnknown*) override {
        return S_OK;
    }

private:
    ~LayoutDrawer() override = default;
    // IDWriteTextRenderer derives from IDWritePixelSnapping, so the same object can answer to both
    // ids.
    bool Answers(REFIID iid) const override {
        return IsEqualIID(iid, IID_IDWriteTextRenderer) || IsEqualIID(iid, IID_IDWritePixelSnapping);
    }

    ID2D1RenderTarget* target_; // borrowed for one DrawTextLayout
    ID2D1Brush* brush_;
};

} // namespace

// A malformed run is an error noted through Fail, while a run that is empty, has an unusable size
// or starts at a non-finite origin just draws nothing. Keep the two apart: an error noted here
// makes EndDraw fail.
void RenderTarget::DrawGlyphRun(D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun,
                                ID2D1Brush* foregroundBrush, DWRITE_MEASURING_MODE) {
    if (!glyphRun) return Fail(E_INVALIDARG);
    // The cast gives null both for a null font face and for an IDWriteFontFace implemented
    // elsewhere, which would have no cairo face to draw with.
    const auto* face = dynamic_cast<const FontFace*>(glyphRun->fontFace);
    // Indices and advances are needed only when there are glyphs. Offsets are optional and are
    // tested in the loop.
    if (!face || (glyphRun->glyphCount > 0 && (!glyphRun->glyphIndices || !glyphRun->glyphAdvances)))
        return Fail(E_INVALIDARG);
    // Runs before the size and count checks, so that a problem with the target or the brush is
    // noted even for a run that would draw nothing.
    if (!Prepare(foregroundBrush)) return;
    const float em = glyphRun->fontEmSize;
    // Written as !(em > 0) so that a NaN size is caught too; em <= 0 would let it through.
    if (glyphRun->glyphCount == 0 || !(em > 0) || em > kMaxFontSize || !std::isfinite(baselineOrigin.x) ||
        !std::isfinite(baselineOrigin.y))
        return;

    // Glyph origins along the baseline; a run of odd bidi level advances leftwards.
    const bool rtl = (glyphRun->bidiLevel % 2) != 0;
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(glyphRun->glyphCount);
    double pen = baselineOrigin.x;
    for (UINT32 i = 0; i < glyphRun->glyphCount; ++i) {
        const double advance = glyphRun->glyphAdvances[i];
        // cairo places a glyph by its left origin, so a right-to-left run steps back before
        // placing and a left-to-right one steps on afterwards. From x = 100 with advances 10 and
        // 6, the origins are 100 and 110 left to right, but 90 and 84 right to left.
        if (rtl) pen -= advance;
        double x = pen, y = baselineOrigin.y;
        if (glyphRun->glyphOffsets) {
            // A positive advanceOffset moves the glyph in the reading direction, which is left in
            // an rtl run. A positive ascenderOffset moves it up, hence the minus on y, which grows
            // downwards.
            x += rtl ? -glyphRun->glyphOffsets[i].advanceOffset : glyphRun->glyphOffsets[i].advanceOffset;
            y -= glyphRun->glyphOffsets[i].ascenderOffset;
        }
        if (!rtl) pen += advance;
        // A skipped glyph has already moved the pen, so its space stays open. After a non-finite
        // advance the pen never becomes finite again, and the remaining glyphs are dropped as
        // well.
        if (glyphRun->glyphIndices[i] != kNoGlyph && std::isfinite(x) && std::isfinite(y))
            glyphs.push_back({glyphRun->glyphIndices[i], x, y});
    }
    if (glyphs.empty()) return;

    cairo_set_font_face(cr_, face->CairoFace());
    cairo_matrix_t fontMatrix = face->UnitFontMatrix();
    // Only the em size goes into the font matrix. World transform and DPI act through the matrix
    // of cr_, so scaling for them here would apply them twice.
    cairo_matrix_scale(&fontMatrix, em, em);
    cairo_set_font_matrix(cr_, &fontMatrix);
    // Text keeps greyscale antialiasing whatever the target's antialias mode, as Direct2D's
    // text antialias mode is separate from the one for shapes.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // With hinting off, neither outlines nor metrics are fitted to the pixel grid, and glyphs keep
    // the shape and place given by the run at any scale.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    // cairo_set_font_options copies the options, so they can go before the glyphs are shown.
    cairo_font_options_destroy(options);
    cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
}

void RenderTarget::DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout,
                                  ID2D1Brush* defaultFillBrush, D2D1_DRAW_TEXT_OPTIONS) {
    if (!textLayout) return Fail(E_INVALIDARG);
    // Tested here as well because a layout without runs never reaches DrawGlyphRun, where a wrong
    // state could otherwise be noted.
    if (!drawing_) return Fail(D2DERR_WRONG_STATE);
    ComRef<LayoutDrawer> drawer(MakeCom<LayoutDrawer>(this, defaultFillBrush));
    const HRESULT hr = textLayout->Draw(nullptr, drawer.get(), origin.x, origin.y);
    // Covers a failure of Draw itself. Errors of single runs were noted by DrawGlyphRun during the
    // call, and the earliest one stays the reported one.
    if (FAILED(hr)) Fail(hr);
}

} // namespace platform::d2d
