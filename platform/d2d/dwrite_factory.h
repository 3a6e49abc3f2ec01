// IDWriteFactory: makes text formats and text layouts. Internal to the layer.
#pragma once

#include "platform/d2d/com_object.h"
#include "platform/d2d/dwrite.h"

namespace platform::d2d {

// Checks the arguments of a request and turns them into a TextFormat or TextLayout. It declares no
// fields of its own, so calls do not affect one another through it. The one order is that a layout
// needs an existing format, or another layout, to take its settings from.
class DWriteFactory final : public ComObject<IDWriteFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateTextFormat(const WCHAR* fontFamilyName,
                                               IDWriteFontCollection* fontCollection,
                                               DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle,
                                               DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize,
                                               const WCHAR* localeName,
                                               IDWriteTextFormat** textFormat) override;
    HRESULT STDMETHODCALLTYPE CreateTextLayout(const WCHAR* string, UINT32 stringLength,
                                               IDWriteTextFormat* textFormat, FLOAT maxWidth, FLOAT maxHeight,
                                               IDWriteTextLayout** textLayout) override;

private:
    // Private, so outside code can neither delete a factory nor put one on the stack.
    ~DWriteFactory() override = default;
    bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_IDWriteFactory); }
};

} // namespace platform::d2d
