// The text a form reads back from one of its text boxes, cut to what its record holds.
#pragma once

#include <string>

namespace ui {

class TextBox;

// At most `capacity` characters of the box's text (none for a capacity of 0 or less): the
// forms' records keep texts of a fixed capacity, so a longer typed text is cut, not refused.
std::wstring TextBoxText(TextBox& box, int capacity);

} // namespace ui
