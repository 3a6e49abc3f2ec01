// Small operations on wide strings that the plug-ins' forms and entities call: lengths,
// appending characters and numbers, upper-casing a buffer.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

// The length in 16-bit units; a wide character holds one code point here, so each counts
// one.
int WStringLength(const std::wstring& text);
// Empties the string; answers its characters.
const wchar_t* ClearWString(std::wstring& text);
// Appends text unless it is null.
std::wstring& AppendWStringIfNotNull(std::wstring& target, const wchar_t* text);
// Appends one 16-bit unit.
std::wstring& AppendWChar(std::wstring& target, char16_t unit);
// Appends one 8-bit character widened as a signed value: a byte above 127 becomes 0xFF00
// plus the byte.
std::wstring& AppendChar(std::wstring& target, char c);

// Appends the value written in a radix of 2 to 36. A negative radix counts by its absolute
// value and, when that is 16, writes upper-case digits. A signed value is written with a
// minus sign in radix 10 and as its 32-bit pattern in any other radix. Any other radix
// appends nothing.
std::wstring& AppendNumber(std::wstring& target, std::uint8_t value, int radix = 10);
std::wstring& AppendNumber(std::wstring& target, std::uint16_t value, int radix);
std::wstring& AppendNumber(std::wstring& target, std::int32_t value, int radix);
std::wstring& AppendNumber(std::wstring& target, std::uint32_t value, int radix);
std::wstring& AppendNumber(std::wstring& target, std::uint64_t value, int radix);

// Upper-cases the buffer in place up to its terminator, at most 256 units; a null buffer is
// left alone.
wchar_t* UpperCaseWide(wchar_t* buffer);

} // namespace sys
