// sys::DataGridViewD2DRenderer: the text-format cache, layouts, text in a box and single
// anchored texts.
#include <cmath>
#include <cwchar>

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"

namespace sys {

namespace {

// The text's length, counted up to the terminating 0 when negative.
int LengthOf(const wchar_t* text, int length) {
    if (length >= 0) return length;
    const std::size_t n = std::wcslen(text);
    return n > 0x3FFFFFFF ? 0x3FFFFFFF : static_cast<int>(n);
}

} // namespace

IDWriteTextFormat* DataGridViewD2DRenderer::GetTextFormat(const wchar_t* family, float size, int flags) {
    if (!family) return nullptr;
    const DWRITE_FONT_WEIGHT weight = (flags & 1) ? DWRITE_FONT_WEIGHT_SEMI_BOLD : DWRITE_FONT_WEIGHT_NORMAL;
    const DWRITE_FONT_STYLE style = (flags & 2) ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL;
    for (const ComRef<IDWriteTextFormat>& format : formats_) {
        WCHAR name[49] = {};
        if (FAILED(format->GetFontFamilyName(name, 49))) continue;
        if (lstrcmpiW(name, family) == 0 && format->GetFontSize() == size &&
            format->GetFontWeight() == weight && format->GetFontStyle() == style)
            return format.get();
    }
    if (!writeFactory_) return nullptr;
    ComRef<IDWriteTextFormat> made;
    if (FAILED(writeFactory_->CreateTextFormat(family, nullptr, weight, style, DWRITE_FONT_STRETCH_NORMAL,
                                               size, L"en-us", made.put())) ||
        !made)
        return nullptr;
    formats_.push_back(made);
    return made.get();
}

ComRef<IDWriteTextLayout> DataGridViewD2DRenderer::CreateTextLayout(const wchar_t* text, int length,
                                                                    float maxWidth, float maxHeight,
                                                                    IDWriteTextFormat* format) {
    ComRef<IDWriteTextLayout> layout;
    if (!writeFactory_ || !text) return layout;
    if (!format) format = DefaultFormat();
    if (!format) return layout;
    length = LengthOf(text, length);
    if (length == 0) return layout;
    if (FAILED(writeFactory_->CreateTextLayout(text, static_cast<UINT32>(length), format, maxWidth, maxHeight,
                                               layout.put())))
        layout.reset();
    return layout;
}

void DataGridViewD2DRenderer::DrawTextInBox(const wchar_t* text, int length, float x, float y, float width,
                                            float height, IDWriteTextFormat* format, int alignFlags) {
    ComRef<IDWriteTextLayout> layout = CreateTextLayout(text, length, width, height, format);
    if (!layout) return;
    DWRITE_TEXT_METRICS metrics{};
    layout->GetMetrics(&metrics);
    // The layout is a format of its own: aligning it leaves the shared format untouched.
    if (alignFlags & 1)
        layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
    else if (alignFlags & 2)
        layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING);
    if (height > metrics.height) {
        if (alignFlags & 4)
            layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
        else if (alignFlags & 8)
            layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
    }
    DrawLayout(layout.get(), x, y);
}

void DataGridViewD2DRenderer::DrawLayout(IDWriteTextLayout* layout, float x, float y) {
    if (!target_ || !brush_ || !layout) return;
    target_->DrawTextLayout(D2D1::Point2F(x, y), layout, brush_, D2D1_DRAW_TEXT_OPTIONS_NONE);
}

void DataGridViewD2DRenderer::DrawText(const wchar_t* text, int length, float x, float y, float angle,
                                       IDWriteTextFormat* format, int anchorFlags) {
    const bool skipped = skipTag_ != nullptr && skipTag_ == textTag_;
    textTag_ = nullptr; // a tag names one text only
    if (skipped) return;
    ComRef<IDWriteTextLayout> layout = CreateTextLayout(text, length, kUnbounded, kUnbounded, format);
    if (!layout) return;
    DWRITE_TEXT_METRICS metrics{};
    layout->GetMetrics(&metrics);
    const float w = metrics.width;
    const float h = metrics.height;
    layout->SetMaxWidth(w);
    layout->SetMaxHeight(h);
    const float dx = (anchorFlags & kAnchorCentreX) ? -w / 2 : (anchorFlags & kAnchorRight) ? -w : 0.0f;
    const float dy = (anchorFlags & kAnchorCentreY) ? -h / 2 : (anchorFlags & kAnchorBottom) ? -h : 0.0f;
    if (!target_) return;
    ID2D1DrawingStateBlock* state = SaveState();
    D2D1_MATRIX_3X2_F current{};
    target_->GetTransform(&current);
    D2D1::Matrix3x2F placed = D2D1::Matrix3x2F::Translation(x, y) * D2D1::Matrix3x2F(current);
    if (angle != 0) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        placed = D2D1::Matrix3x2F(c, s, -s, c, 0, 0) * placed;
    }
    SetTransform(placed);
    DrawLayout(layout.get(), dx, dy);
    if (state)
        RestoreState(state);
    else
        SetTransform(current);
}

} // namespace sys
