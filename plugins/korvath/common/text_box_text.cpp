/*
 * Reads a text box through a zero-filled buffer with one place more than the capacity, for the
 * closing NUL.
 */
#include "plugins/korvath/common/text_box_text.h"

#include <cwchar>

#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

std::wstring TextBoxText(ui::TextBox& box, int capacity)
{
    if (capacity <= 0) return std::wstring();
    std::wstring text(static_cast<std::size_t>(capacity) + 1, L'\0');
    box.GetText(text.data(), capacity + 1);
    text.resize(std::wcslen(text.c_str()));
    return text;
}

} // namespace korvath
