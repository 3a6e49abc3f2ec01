// Typed text with the full-width forms of an input method (１２０, ｘ, －, the ideographic
// space) turned into their ASCII forms, so that a value box reads what the user meant.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::wstring HalfWidthText(std::wstring_view text);

} // namespace ui
