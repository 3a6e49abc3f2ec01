// The number and the name a node or a door member shows in the property pane, and a typed text
// taken into the one its row names.
#pragma once

#include <string>

namespace pellimor {

inline constexpr const wchar_t* kNumberRow = L"编号";
inline constexpr const wchar_t* kNameRow = L"构件名";

// True when the row is the number's or the name's: the text is then the one it holds.
bool TakeNumberOrName(const wchar_t* row, const std::wstring& text, std::wstring& number, std::wstring& name);

} // namespace pellimor
