// ui::HyperForm::FontSpec: the font of an element part - a family, a size in points or in
// pixels at 96 dots per inch - and the font made from it on first use, cached until the spec
// is destroyed (even when later device contexts have another resolution).
#pragma once

#include <string>

#include "platform/windows.h"
#include "tolvek/ui/hyper/hyper_form.h"

namespace ui {

class HyperForm::FontSpec {
public:
    FontSpec();
    ~FontSpec();
    // Copies take the description, never the cached font (each spec owns its own).
    FontSpec(const FontSpec& other);
    FontSpec& operator=(const FontSpec& other);

    // Makes the font on first use (GB2312, weight 400, FF_SWISS; height -MulDiv(size, dpi, 72)
    // for points, MulDiv(size, dpi, 96) for pixels, dpi the context's LOGPIXELSX), selects it
    // into the context and answers the object it replaced.
    HGDIOBJ Select(HDC dc);
    // The cached font, or null before the first Select.
    HFONT Cached() const { return font_; }

    std::wstring family = L"宋体";
    int size = 12;
    bool points = true; // false: pixels at 96 dots per inch

private:
    HFONT font_ = nullptr; // owned
};

} // namespace ui
