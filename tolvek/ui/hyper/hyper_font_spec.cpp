// ui::HyperForm::FontSpec: copying the description and making the cached font.
#include "tolvek/ui/hyper/hyper_font_spec.h"

namespace ui {

HyperForm::FontSpec::FontSpec() = default;

HyperForm::FontSpec::~FontSpec() {
    if (font_ != nullptr) DeleteObject(font_);
}

HyperForm::FontSpec::FontSpec(const FontSpec& other)
    : family(other.family), size(other.size), points(other.points) {}

HyperForm::FontSpec& HyperForm::FontSpec::operator=(const FontSpec& other) {
    family = other.family;
    size = other.size;
    points = other.points;
    return *this;
}

HGDIOBJ HyperForm::FontSpec::Select(HDC dc) {
    if (font_ == nullptr) {
        const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
        const int height = points ? -MulDiv(size, dpi, 72) : MulDiv(size, dpi, 96);
        font_ =
            CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str());
    }
    if (font_ == nullptr) return nullptr;
    return SelectObject(dc, font_);
}

} // namespace ui
