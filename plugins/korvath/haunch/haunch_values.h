// The haunch's typed property values as they are stored: the depth held to its range, the
// typed concrete grade in bits 1-6 of the state byte, and the anchorage with its hook "+".
#pragma once

#include <cstdint>
#include <string>

namespace korvath {

// 高度(mm): the number typed (fraction dropped) held to 100..20000.
std::uint16_t HaunchHeightFromText(const std::wstring& text);
// 砼强度: the number after the first character ("C35" gives 35) as state bits 1-6, the lock
// bit kept. A grade outside 1..63 does not fit those bits and is refused (false, unchanged).
bool SetTypedGrade(const std::wstring& text, std::uint8_t* state);
// 锚固: a leading "+" is the hook flag; the expression keeps at most 19 characters.
void ParseAnchorage(const std::wstring& text, bool* hook, std::wstring* expression);

} // namespace korvath
