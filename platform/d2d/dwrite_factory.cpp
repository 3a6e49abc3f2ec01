// The DirectWrite factory and DWriteCreateFactory.
#include "platform/d2d/dwrite_factory.h"

#include <cmath>
#include <cwchar>

#include "platform/d2d/text_format.h"
#include "platform/d2d/text_layout.h"

namespace platform::d2d {

namespace {

// The settings of a format or of a layout used as a format; null for objects not of ours.
const TextFormatProperties* PropertiesOf(IDWriteTextFormat* format) {
    // A null format fails both casts and ends as nullptr too. The pointer returned points into the
    // object, so it is good only while that object lives.
    if (auto* f = dynamic_cast<TextFormat*>(format)) return &f->Properties();
    if (auto* l = dynamic_cast<TextLayout*>(format)) return &l->Properties();
    return nullptr;
}

} // namespace

// Checks and records the request without looking the font up, so an unknown family name still
// succeeds here; pango picks the font when a layout is built.
HRESULT DWriteFactory::CreateTextFormat(const WCHAR* fontFamilyName, IDWriteFontCollection* fontCollection,
                                        DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle,
                                        DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize,
                                        const WCHAR* localeName, IDWriteTextFormat** textFormat) {
    if (!textFormat) return E_INVALIDARG;
    *textFormat = nullptr;
    // The negated test !(fontSize > 0) also turns away NaN, which a plain fontSize <= 0 would let
    // through.
    if (!fontFamilyName || fontCollection || fontWeight < 1 || fontWeight > 999 ||
        fontStyle < DWRITE_FONT_STYLE_NORMAL || fontStyle > DWRITE_FONT_STYLE_ITALIC ||
        fontStretch < DWRITE_FONT_STRETCH_ULTRA_CONDENSED ||
        fontStretch > DWRITE_FONT_STRETCH_ULTRA_EXPANDED || !(fontSize > 0) || fontSize > kMaxFontSize)
        return E_INVALIDARG;
    TextFormatProperties props;
    props.family = fontFamilyName;
    // An empty locale makes BuildLayout add no language attribute.
    props.locale = localeName ? localeName : L"";
    props.weight = fontWeight;
    props.style = fontStyle;
    props.stretch = fontStretch;
    props.size = fontSize;
    *textFormat = MakeCom<TextFormat>(std::move(props));
    return S_OK;
}

HRESULT DWriteFactory::CreateTextLayout(const WCHAR* string, UINT32 stringLength,
                                        IDWriteTextFormat* textFormat, FLOAT maxWidth, FLOAT maxHeight,
                                        IDWriteTextLayout** textLayout) {
    if (!textLayout) return E_INVALIDARG;
    *textLayout = nullptr;
    const TextFormatProperties* props = PropertiesOf(textFormat);
    // A null string is accepted with length 0. NaN needs its own test because NaN < 0 is false.
    // Infinity passes: BuildLayout sets no pango width for a value that large, so lines do not
    // wrap.
    if ((!string && stringLength > 0) || !props || std::isnan(maxWidth) || maxWidth < 0 ||
        std::isnan(maxHeight) || maxHeight < 0)
        return E_INVALIDARG;
    // Built from the length, so the caller's string needs no terminator and may contain null
    // characters.
    std::wstring text = stringLength ? std::wstring(string, stringLength) : std::wstring();
    *textLayout = MakeCom<TextLayout>(std::move(text), *props, maxWidth, maxHeight);
    return S_OK;
}

} // namespace platform::d2d

HRESULT WINAPI DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid, IUnknown** factory) {
    if (!factory) return E_INVALIDARG;
    *factory = nullptr;
    if (factoryType != DWRITE_FACTORY_TYPE_SHARED && factoryType != DWRITE_FACTORY_TYPE_ISOLATED)
        return E_INVALIDARG;
    // Tested before anything is made, so a refused interface leaves *factory null and nothing to
    // release.
    if (!IsEqualIID(iid, IID_IDWriteFactory) && !IsEqualIID(iid, IID_IUnknown)) return E_NOINTERFACE;
    *factory = platform::d2d::MakeCom<platform::d2d::DWriteFactory>();
    return S_OK;
}
