// The haunch's typed property values as they are stored: the depth in its range, the typed
// concrete grade in bits 1-6 of the state byte, and the anchorage with its hook "+".
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

// 高度(mm): 100 to 20000 by the one rule for typed numbers; a number outside them, or no
// number, is refused with the row, the text and the range.
ui::TypedNumber ReadHaunchHeight(const std::wstring& text);
// 砼强度: the number after the first character ("C35" gives 35) as state bits 1-6, the lock
// bit kept. A grade outside 1..63 does not fit those bits, and it or a text with no number
// there is refused (false, unchanged) with the refusal in `said`; a rounding is said too.
bool SetTypedGrade(const std::wstring& text, std::uint8_t* state, std::wstring* said);
// 锚固: a leading "+" is the hook flag; the expression keeps at most 19 characters.
void ParseAnchorage(const std::wstring& text, bool* hook, std::wstring* expression);

} // namespace korvath
