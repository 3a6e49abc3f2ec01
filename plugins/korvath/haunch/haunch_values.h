// The haunch's typed property values as they are stored: the depth held to its range, the typed
// concrete grade in bits 1-6 of the state byte, and the anchorage with its hook "+".
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

// 高度(mm): the leading number, its fraction dropped, held to 100..20000 without a word.
std::uint16_t TypedHaunchHeight(const std::wstring& text);
// 砼强度: the number after the first character ("C35" gives 35, "Cx" 0 = the default) as state
// bits 1-6, the lock bit kept. A grade past 63 (or below 0) would spill out of those bits into
// the stored record's: refused on the prompt line (false, unchanged).
bool SetTypedGrade(const std::wstring& text, std::uint8_t* state);
// 锚固: a leading "+" is the hook flag; the expression keeps at most 19 characters.
void ParseAnchorage(const std::wstring& text, bool* hook, std::wstring* expression);

} // namespace korvath
