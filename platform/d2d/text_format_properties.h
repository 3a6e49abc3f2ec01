// What a text format holds and a text layout copies from it, and the IDWriteTextFormat
// methods over it, shared by both. Internal to the layer.
#pragma once

#include <string>

#include "platform/d2d/com_object.h"
#include "platform/d2d/dwrite.h"

namespace platform::d2d {

struct TextFormatProperties {
    std::wstring family; // as given: the name a caller compares against
    std::wstring locale;
    DWRITE_FONT_WEIGHT weight = DWRITE_FONT_WEIGHT_NORMAL;
    DWRITE_FONT_STYLE style = DWRITE_FONT_STYLE_NORMAL;
    DWRITE_FONT_STRETCH stretch = DWRITE_FONT_STRETCH_NORMAL;
    float size = 12.0f;
    DWRITE_TEXT_ALIGNMENT textAlignment = DWRITE_TEXT_ALIGNMENT_LEADING;
    DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment = DWRITE_PARAGRAPH_ALIGNMENT_NEAR;
};

// The largest em size a format takes: pango keeps sizes in 1/1024 units of an int.
inline constexpr float kMaxFontSize = 100000.0f;

// The IDWriteTextFormat part of a format or a layout.
template <class Interface> class TextFormatMethods : public ComObject<Interface> {
public:
    HRESULT STDMETHODCALLTYPE SetTextAlignment(DWRITE_TEXT_ALIGNMENT textAlignment) override {
        if (textAlignment < DWRITE_TEXT_ALIGNMENT_LEADING || textAlignment > DWRITE_TEXT_ALIGNMENT_CENTER)
            return E_INVALIDARG;
        props_.textAlignment = textAlignment;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment) override {
        if (paragraphAlignment < DWRITE_PARAGRAPH_ALIGNMENT_NEAR ||
            paragraphAlignment > DWRITE_PARAGRAPH_ALIGNMENT_CENTER)
            return E_INVALIDARG;
        props_.paragraphAlignment = paragraphAlignment;
        return S_OK;
    }
    DWRITE_TEXT_ALIGNMENT STDMETHODCALLTYPE GetTextAlignment() override { return props_.textAlignment; }
    DWRITE_PARAGRAPH_ALIGNMENT STDMETHODCALLTYPE GetParagraphAlignment() override {
        return props_.paragraphAlignment;
    }
    UINT32 STDMETHODCALLTYPE GetFontFamilyNameLength() override {
        return static_cast<UINT32>(props_.family.size());
    }
    HRESULT STDMETHODCALLTYPE GetFontFamilyName(WCHAR* fontFamilyName, UINT32 nameSize) override {
        if (!fontFamilyName) return E_INVALIDARG;
        if (nameSize <= props_.family.size()) {
            if (nameSize > 0) fontFamilyName[0] = 0;
            return E_NOT_SUFFICIENT_BUFFER;
        }
        props_.family.copy(fontFamilyName, props_.family.size());
        fontFamilyName[props_.family.size()] = 0;
        return S_OK;
    }
    DWRITE_FONT_WEIGHT STDMETHODCALLTYPE GetFontWeight() override { return props_.weight; }
    DWRITE_FONT_STYLE STDMETHODCALLTYPE GetFontStyle() override { return props_.style; }
    FLOAT STDMETHODCALLTYPE GetFontSize() override { return props_.size; }

    const TextFormatProperties& Properties() const { return props_; }

protected:
    explicit TextFormatMethods(TextFormatProperties props) : props_(std::move(props)) {}

    TextFormatProperties props_;
};

} // namespace platform::d2d
