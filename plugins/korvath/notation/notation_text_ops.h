// Text operations of beam notations beyond NormalizeNotationText: punctuation folding, the
// grade-glyph form for display, metre lengths, elevations and self-numbering names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/notation_text.h"

namespace korvath {
class WideTextWriter;
}

namespace korvath::notation {

// Every line feed becomes a blank (carriage returns stay): the tables' NewlinesToSpaces under
// the name the notation code knows it by.
inline void LineFeedsToSpaces(std::wstring& text)
{
    NewlinesToSpaces(text);
}

// Full-width parentheses become ASCII, "、" becomes "/", trailing blanks are removed.
void FoldNotationPunctuation(std::wstring& text);

// Upper-cases every character; "A".."I" become the rebar-symbol glyphs 130..138 unless a ":"
// follows (so the marks "T:" and "B:" stay letters).
std::wstring ToGradeGlyphs(std::wstring_view text);
// The same into `out`, at most `capacity` characters and no terminator (the caller adds it);
// the characters written.
std::size_t ToGradeGlyphs(std::wstring_view text, wchar_t* out, std::size_t capacity);
void WriteGradeGlyphs(std::wstring_view text, WideTextWriter& out);

// A length in metres ("3", "-0.1", "3.0") or millimetres (an integer of 10 or more, "3000").
// *value receives the millimetres (callers pass 0); false, and *value untouched, without a
// digit. Integer parts beyond what an int holds saturate.
bool ParseMetreText(std::wstring_view text, int* value);

// Millimetres as metres with three decimals, the fraction left out when it is 0:
// 3000 -> "3", -100 -> "-0.100", -50 -> "-0.050".
std::wstring FormatMetres(int millimetres);
void WriteMetres(int millimetres, WideTextWriter& out);

// The decimal successor of a digit run, keeping its width unless it carries over ("09" gives
// "10", "99" gives "100"); no digits give "1".
std::wstring Successor(std::wstring digits);

// Every decimal number directly followed by "+" is a counter: the output is the pattern with
// the counters' "+" removed, and each counter in the pattern moves on by one (KL9+ gives KL9
// and leaves KL10+). Both texts are cut at 199 characters; a counter keeps its width when it
// has leading zeros (KL09+ becomes KL10+, KL01+ becomes KL02+).
std::wstring ExpandAutoNumber(std::wstring& pattern);

} // namespace korvath::notation
