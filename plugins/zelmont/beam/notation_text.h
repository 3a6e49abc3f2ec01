// Beam notation texts rewritten to plain ASCII before they are parsed, and the unsigned
// integers read from them. Typed, edited and imported texts arrive with full-width
// characters, the CAD grade codes, Chinese punctuation and several "times" signs.
#pragma once

#include <cstdint>
#include <string>

namespace zelmont {

// Rewrites the zero-terminated text in place (it can only shrink) and returns its new
// length. Leading and trailing blanks go; every character is folded by the table in the
// body.
int NormaliseNotationText(wchar_t* text);

// Reads the ASCII digits at text into *value (value = value * 10 + digit, wrapping at 32
// bits; the caller presets it) and returns how many were read; 0 leaves *value unchanged.
int ReadUnsignedInteger(const wchar_t* text, std::uint32_t* value);

} // namespace zelmont
