// Text routines of the JSON-like form of the element tree: quoted texts and numbers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/types.h"

namespace sys {

// Thrown (as a const char*) when a quoted text runs to the end before its closing quote.
inline constexpr char kJsonUnterminated[] = "err";

// Appends length units of text to out, in double quotes unless bare: units up to 127 as one
// byte, every other unit converted on its own to codePage. A double quote or backslash is
// written behind a backslash so that user texts holding them read back unchanged.
void AppendJsonText(std::vector<char>& out, const wchar_t* text, std::size_t length, UINT codePage,
                    bool bare);

// When p is at a double quote, reads the text up to the next unescaped double quote into out
// and returns the position after it; otherwise returns p with out emptied. A backslash before
// a double quote or a backslash stands for that character; any other backslash is kept.
// Throws kJsonUnterminated when the text ends first.
const wchar_t* ReadJsonQuoted(const wchar_t* p, std::wstring& out);

// When p is at a decimal digit, reads the digits and, when a "." follows, the "." and the
// digits after it; otherwise returns p with out emptied.
const wchar_t* ReadJsonNumber(const wchar_t* p, std::wstring& out);

} // namespace sys
