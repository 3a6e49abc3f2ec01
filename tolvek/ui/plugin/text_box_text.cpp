#include "tolvek/ui/plugin/text_box_text.h"

#include <vector>

#include "tolvek/ui/widgets/text_box.h"

namespace ui {

std::wstring TextBoxText(TextBox& box, int capacity) {
    if (capacity <= 0) return std::wstring();
    // One place more for the terminator, so that `capacity` characters come through; the text
    // ends at the first terminator, whatever length the window's procedure answers.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(capacity) + 1, L'\0');
    box.GetText(buffer.data(), capacity + 1);
    return std::wstring(buffer.data());
}

} // namespace ui
