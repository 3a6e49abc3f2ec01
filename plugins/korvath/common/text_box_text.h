// The text a side panel reads back from one of its text boxes, cut to the record's capacity.
#pragma once

#include <string>

namespace ui {
class TextBox;
} // namespace ui

namespace korvath {

// At most `capacity` characters of the box's text, ending at its first NUL; the panels' records
// keep texts of a fixed capacity, so a longer typed text is cut rather than refused.
std::wstring TextBoxText(ui::TextBox& box, int capacity);

} // namespace korvath
