#include "tolvek/ui/text/half_width.h"

namespace ui {

std::wstring HalfWidthText(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        // U+FF01..U+FF5E mirror U+0021..U+007E; U+3000 is the ideographic space.
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = static_cast<wchar_t>(c - 0xFF01 + 0x21);
        else if (c == 0x3000)
            c = L' ';
    }
    return out;
}

} // namespace ui
