// sys::CCustomTextRenderer: glyph runs drawn glyph by glyph where they cross the selection.
#include "tolvek/sys/datagrid/custom_text_renderer.h"

namespace sys {

// The count starts at 1 and this ComRef constructor does not add to it, so the returned reference
// is the only one and dropping it deletes the renderer.
ComRef<CCustomTextRenderer> CCustomTextRenderer::Create(ID2D1RenderTarget* target, std::uint32_t textColour,
                                                        int selectionStart, int selectionEnd) {
    // The reference count owns the object: the ComRef holds its first reference.
    return ComRef<CCustomTextRenderer>(
        new CCustomTextRenderer(target, textColour, selectionStart, selectionEnd));
}

CCustomTextRenderer::CCustomTextRenderer(ID2D1RenderTarget* target, std::uint32_t textColour,
                                         int selectionStart, int selectionEnd)
    : selectionStart_(selectionStart), selectionEnd_(selectionEnd) {
    if (!target) return;
    // The ComRef takes over a reference without adding one. Without this call its destructor would
    // release the caller's.
    target->AddRef();
    target_ = ComRef<ID2D1RenderTarget>(target);
    const D2D1_COLOR_F highlight = D2D1::ColorF(kHighlight, 1.0f);
    const D2D1_COLOR_F text = D2D1::ColorF(textColour & 0xFFFFFFu, 1.0f);
    const D2D1_COLOR_F selected = D2D1::ColorF(0xFFFFFF, 1.0f);
    // A brush that cannot be created stays null, and DrawGlyphRun tests each brush before using
    // it.
    target->CreateSolidColorBrush(&highlight, nullptr, highlightBrush_.put());
    target->CreateSolidColorBrush(&text, nullptr, textBrush_.put());
    target->CreateSolidColorBrush(&selected, nullptr, selectedBrush_.put());
}

HRESULT CCustomTextRenderer::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDWriteTextRenderer)) {
        *object = static_cast<IDWriteTextRenderer*>(this);
        // The pointer handed out carries its own reference, which the caller releases.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CCustomTextRenderer::AddRef() {
    // Relaxed order is enough, since whoever adds a reference already holds one. fetch_add returns
    // the old value, hence the + 1.
    return refs_.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG CCustomTextRenderer::Release() {
    // The acquire and release order makes what other threads did with the object visible before it
    // is deleted. The count is kept in a local because no member may be read after the delete.
    const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
}

HRESULT CCustomTextRenderer::IsPixelSnappingDisabled(void*, BOOL* isDisabled) {
    if (!isDisabled) return E_POINTER;
    *isDisabled = FALSE;
    return S_OK;
}

HRESULT CCustomTextRenderer::GetCurrentTransform(void*, DWRITE_MATRIX* transform) {
    if (!transform) return E_POINTER;
    // The identity, reported when there is no target.
    D2D1_MATRIX_3X2_F m{1, 0, 0, 1, 0, 0};
    if (target_) target_->GetTransform(&m);
    *transform = {m._11, m._12, m._21, m._22, m._31, m._32};
    return S_OK;
}

HRESULT CCustomTextRenderer::GetPixelsPerDip(void*, FLOAT* pixelsPerDip) {
    if (!pixelsPerDip) return E_POINTER;
    // 96 dpi is one pixel per unit, so a target at 144 dpi reports 1.5.
    FLOAT dpiX = 96.0f, dpiY = 96.0f;
    if (target_) target_->GetDpi(&dpiX, &dpiY);
    *pixelsPerDip = dpiX / 96.0f;
    return S_OK;
}

// A run that does not touch the selection is drawn in one call. One that does is split into single
// glyphs, each with its own background and brush, placed by adding up the advances.
HRESULT CCustomTextRenderer::DrawGlyphRun(void*, FLOAT baselineX, FLOAT baselineY,
                                          DWRITE_MEASURING_MODE measuringMode,
                                          const DWRITE_GLYPH_RUN* glyphRun,
                                          const DWRITE_GLYPH_RUN_DESCRIPTION* description, IUnknown*) {
    if (!target_ || !glyphRun || !description || !textBrush_) return S_OK;
    // Widened to a signed type so that comparing with the int selection bounds does not turn a
    // negative bound into a large unsigned number.
    const long long runStart = description->textPosition;
    const long long runCount = glyphRun->glyphCount;
    // Both ranges exclude their end: a run of 5 glyphs from 10 does not meet a selection that
    // starts at 15.
    if (runStart >= selectionEnd_ || selectionStart_ >= runStart + runCount) {
        target_->DrawGlyphRun(D2D1::Point2F(baselineX, baselineY), glyphRun, textBrush_.get(), measuringMode);
        return S_OK;
    }
    float top = baselineY;
    float bottom = baselineY;
    if (glyphRun->fontFace) {
        DWRITE_FONT_METRICS face{};
        glyphRun->fontFace->GetMetrics(&face);
        if (face.designUnitsPerEm != 0) {
            // Font metrics are in design units. With an em size of 16, 2048 units per em, an
            // ascent of 1920 and a descent of 512, the scale is 1/128, and a baseline at 100 gives
            // a highlight from 85 to 104.
            const float scale = glyphRun->fontEmSize / static_cast<float>(face.designUnitsPerEm);
            top = baselineY - static_cast<float>(face.ascent) * scale;
            bottom = top + static_cast<float>(face.ascent + face.descent) * scale;
        }
    }
    float left = baselineX;
    for (UINT32 i = 0; i < glyphRun->glyphCount; ++i) {
        const float advance = glyphRun->glyphAdvances ? glyphRun->glyphAdvances[i] : 0.0f;
        // One glyph per character here; a map shorter than the run is read no further.
        const UINT32 offset =
            (description->clusterMap && i < description->stringLength) ? description->clusterMap[i] : i;
        const long long position = runStart + offset;
        const bool selected = position >= selectionStart_ && position < selectionEnd_;
        DWRITE_GLYPH_RUN one{};
        one.fontFace = glyphRun->fontFace;
        one.fontEmSize = glyphRun->fontEmSize;
        one.glyphCount = 1;
        // The pointers step into the arrays of the whole run; nothing is copied, so they hold only
        // during this call.
        one.glyphIndices = glyphRun->glyphIndices + i;
        one.glyphAdvances = glyphRun->glyphAdvances ? glyphRun->glyphAdvances + i : nullptr;
        one.glyphOffsets = nullptr;
        one.isSideways = glyphRun->isSideways;
        one.bidiLevel = glyphRun->bidiLevel;
        // The background goes first, or it would cover the glyph.
        if (selected && highlightBrush_)
            target_->FillRectangle(D2D1::RectF(left, top, left + advance, bottom), highlightBrush_.get());
        // Without the white brush a selected glyph falls back to the text brush, which was checked
        // on entry.
        ID2D1Brush* brush = (selected && selectedBrush_) ? selectedBrush_.get() : textBrush_.get();
        target_->DrawGlyphRun(D2D1::Point2F(left, baselineY), &one, brush, measuringMode);
        // Moves on for unselected glyphs too, so the rest of the run keeps its place.
        left += advance;
    }
    return S_OK;
}

// Draws nothing and reports failure, like the two callbacks after it: only glyph runs are
// supported, so a layout drawn with this renderer needs to be without underlines, strikethrough
// and inline objects.
HRESULT CCustomTextRenderer::DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*, IUnknown*) {
    return E_NOTIMPL;
}

HRESULT CCustomTextRenderer::DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*, IUnknown*) {
    return E_NOTIMPL;
}

HRESULT CCustomTextRenderer::DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL, BOOL,
                                              IUnknown*) {
    return E_NOTIMPL;
}

} // namespace sys
