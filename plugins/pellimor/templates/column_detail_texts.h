// The texts of a column detail's fields, alike wherever the detail is shown: an elevation in
// metres with three decimals or the word for its end value, the column type's name, and the
// key "name bottom～top" (a full-width tilde) of every list. The name is kept whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellimor {

std::wstring DetailElevationText(std::int32_t millimetres, std::int32_t endValue, const wchar_t* endText);
// An elevation typed or read off a drawing: the number of metres at the text's front (as wcstod
// reads it), rounded to the millimetre; one that reads 0 from a text holding no "0" (empty,
// "基础", "顶") is the end value. Nothing for a level the int32 millimetres cannot hold.
std::optional<std::int32_t> DetailElevationFromText(const std::wstring& text, std::int32_t endValue);
// "无", "构造柱(二次)", "构造柱(一次)", "框架柱", "暗柱" for 0 to 4; empty for another type.
std::wstring ColumnTypeName(std::uint8_t type);
std::wstring DetailKeyText(const std::wstring& name, const std::wstring& bottomText, const std::wstring& topText);

} // namespace pellimor
