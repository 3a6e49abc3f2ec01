// Number readers and writers that the notation, the settings tables and the member forms
// share: integer prefixes and lists, metre lists, elevation property texts, table conditions
// and self-numbering names. Every reader stays inside its text and every writer inside the
// capacity it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvath::notation {

// Removes every "UNKNOWN" and "未知"; the rest is cut at 254 characters. The new length.
int StripUnknownText(std::wstring& text);
// Rewrites a table condition ("大于等于300") into operator symbols ("≥300"); cut at 254.
int NormalizeConditionText(std::wstring& text);
// How far `value` lies inside a condition such as "<300" or "≥250"; INT_MAX when unmet.
int ConditionMargin(int value, std::wstring_view condition);
// "-" for negatives, then the digits; 0 gives an empty text.
std::wstring IntToText(std::int64_t value);
// The same into a caller buffer of `capacity` characters (cut to fit, terminated); the
// characters written.
std::size_t IntToText(std::int64_t value, wchar_t* buffer, std::size_t capacity);

// An optional "-", an optional "+", then digits added to *value (times ten per digit; callers
// pass 0). The characters read, 0 and *value untouched without a digit. Saturates.
int ParseIntPrefix(std::wstring_view text, int* value);
// Skips to the first digit or "-"; a "-" must be followed by digits. True when one was read.
bool ParseSignedInt(std::wstring_view text, int* value);
// Every run of digits as one number, at most `capacity` of them; their count.
int ParseIntList(std::wstring_view text, int* out, int capacity);
// Pairs written like "1000*2,500*3", stored as consecutive integers (at most `capacity`
// pairs); their count. A pair whose first member is 0 is not stored.
int ParseIntPairList(std::wstring_view text, int* pairs, int capacity);
// Runs of a sign, digits and points, each read by ParseMetreText; at most `capacity`.
int ParseMetreList(std::wstring_view text, int* out, int capacity);

// The top-elevation property text "offset(absolute)" against the stored offset (in and out),
// the absolute part taken relative to the floor top. "随层" reads as offset 0.
void ParseTopElevationText(std::wstring_view text, int* storedOffset, int floorTop);
// The same, applying an absolute part only when it differs from `currentAbsolute`, relative
// to `reference`.
void ParseElevationTextEx(std::wstring_view text, int* storedOffset, int currentAbsolute, int reference);

// The beam numbering form's names: digits before the first "+" form the number; the output
// is the other characters and the number, the pattern moves on to the next number. Marker
// kind 1 ("+"), 2 ("++"), 3 ("+?"), 0 without "+". Texts are cut at 199 characters.
int NextAutoName(std::wstring& pattern, std::wstring& output);

} // namespace korvath::notation
