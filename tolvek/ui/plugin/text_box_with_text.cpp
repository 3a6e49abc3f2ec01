// ui::TextBox made with its text and bounds, which only the plug-ins' build carries.
#include "tolvek/ui/widgets/text_box.h"

namespace ui {

TextBox::TextBox(const wchar_t* text, int x, int y, int width, int height) {
    SetText(text);
    SetBounds(x, y, width, height);
}

} // namespace ui
