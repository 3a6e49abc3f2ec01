// Text helpers of the slab commands and tables: whole-text tests, integers and lists read out
// of typed texts, trimming, ASCII upper-casing and the bar-spacing specs ("C10@200") read out
// of typed notations, alone, in pairs or followed by lengths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace gravik {

// "[-]?\d+" as the whole text.
bool IsIntegerText(const std::wstring& text);
// "[a-z]+" as the whole text.
bool IsLowerCaseWord(const std::wstring& text);
// The first "[-]?\d+" of the text; 0 when none (held to the int range).
int ParseIntegerText(const std::wstring& text);
// The whole first match of the ECMAScript pattern anywhere in the text; empty when none (or
// for a pattern that does not compile).
std::wstring RegexFirstMatch(const std::wstring& text, const std::wstring& pattern);
// The parts between the separators, empty ones included; at least one.
std::vector<std::wstring> SplitText(const std::wstring& text, wchar_t separator);
// The whole-integer parts between the separators whose value lies strictly between low and high.
std::vector<std::int32_t> SplitIntegersInRange(const std::wstring& text, wchar_t separator, std::int32_t low,
                                               std::int32_t high);
// Their sum (held to the int range).
std::int32_t SumOfInts(const std::vector<std::int32_t>& values);
// White space (blanks, tabs, line ends and the other wide white-space characters) removed at
// the start, at the end, or at both, in place.
void TrimLeft(std::wstring& text);
void TrimRight(std::wstring& text);
void Trim(std::wstring& text);

// a-z become A-Z; every other character stays.
std::wstring ToUpperAscii(const std::wstring& text);

// The first bar-spacing spec of the text and the next one after it, each as its formatter
// writes it with grade letters; true when the second was found.
bool ParseTwoSpacingSpecs(const wchar_t* text, std::wstring& first, std::wstring& second);

// The first bar-spacing spec of the text into spec, and the numbers after it: the second and
// third number slots go to first and second (the digits right after the spec fill the first
// slot). A spec that ends the text leaves both lengths as they were. The position after the
// spec, or null without one.
const wchar_t* ParseSpacingSpecWithLengths(const wchar_t* text, sys::RebarAltSpacingSpec& spec, int& first,
                                           int& second);

} // namespace gravik
