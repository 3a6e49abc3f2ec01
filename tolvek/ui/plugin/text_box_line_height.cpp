// ui::TextBox::GetLineHeight, which only the plug-ins' build carries.
#include "tolvek/ui/widgets/text_box.h"

namespace ui {

// Measures on a memory DC in MM_TEXT, so the height is in pixels. Answers 0 without a font or
// metrics, and deselects the font before deleting the DC.
int TextBox::GetLineHeight() {
    const HFONT font = GetFont();
    if (font == nullptr) return 0;
    const HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return 0;
    SetMapMode(dc, MM_TEXT);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    const int height = GetTextMetricsW(dc, &metrics) ? metrics.tmHeight : 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    return height;
}

} // namespace ui
