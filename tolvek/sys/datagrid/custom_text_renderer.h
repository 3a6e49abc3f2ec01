// sys::CCustomTextRenderer: draws a text layout with a range of characters highlighted (white
// on blue), for the selection of the grid's in-place editors. Made for one draw: Create,
// IDWriteTextLayout::Draw with it, release.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/windows.h"
#include "tolvek/sys/datagrid/com_ref.h"

namespace sys {

class CCustomTextRenderer final : public IDWriteTextRenderer {
public:
    // The highlighted characters are [selectionStart, selectionEnd); the text colour's top
    // byte is not used. The renderer starts with one reference, the caller's.
    static ComRef<CCustomTextRenderer> Create(ID2D1RenderTarget* target, std::uint32_t textColour,
                                              int selectionStart, int selectionEnd);

    // IUnknown: IUnknown and IDWriteTextRenderer only.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDWritePixelSnapping
    HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void* context, BOOL* isDisabled) override;
    HRESULT STDMETHODCALLTYPE GetCurrentTransform(void* context, DWRITE_MATRIX* transform) override;
    HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void* context, FLOAT* pixelsPerDip) override;

    // IDWriteTextRenderer
    HRESULT STDMETHODCALLTYPE DrawGlyphRun(void* context, FLOAT baselineX, FLOAT baselineY,
                                           DWRITE_MEASURING_MODE measuringMode,
                                           const DWRITE_GLYPH_RUN* glyphRun,
                                           const DWRITE_GLYPH_RUN_DESCRIPTION* description,
                                           IUnknown* effect) override;
    HRESULT STDMETHODCALLTYPE DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*, IUnknown*) override;
    HRESULT STDMETHODCALLTYPE DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*,
                                                IUnknown*) override;
    HRESULT STDMETHODCALLTYPE DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL, BOOL,
                                               IUnknown*) override;

    static constexpr std::uint32_t kHighlight = 0x0078D4;

private:
    CCustomTextRenderer(ID2D1RenderTarget* target, std::uint32_t textColour, int selectionStart,
                        int selectionEnd);
    ~CCustomTextRenderer() = default;

    std::atomic<ULONG> refs_{1};
    int selectionStart_;
    int selectionEnd_;
    ComRef<ID2D1RenderTarget> target_;
    ComRef<ID2D1SolidColorBrush> highlightBrush_;
    ComRef<ID2D1SolidColorBrush> textBrush_;
    ComRef<ID2D1SolidColorBrush> selectedBrush_;
};

} // namespace sys
