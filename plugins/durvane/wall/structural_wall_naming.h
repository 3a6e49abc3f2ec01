// The numbering of column-wall and secondary-wall names: a name ending in "+" asks for
// numbering; the member takes the name without the "+", and the name box then shows the next
// number with "+" ("Q1+" gives Q1, then shows Q2+). Each group keeps its own counter, taken
// from the first run of digits whenever its name box changes.
#pragma once

#include <string>

namespace durvane {

// Name texts are read as at most this many characters.
constexpr std::size_t kNameBoxChars = 49;

// The name box's text changed: its first run of digits, when it has one, becomes the counter.
void TakeNameCounter(const std::wstring& text, int& counter);

// The member's name for the box's text; numbered is set when the text ends in "+".
std::wstring MemberNameFromBox(const std::wstring& text, bool* numbered);

// After a numbered member was made: the counter steps on, and the answer is what the box shows
// next (the name less as many characters as the counter had digits, the next number and "+").
std::wstring NextNumberedName(const std::wstring& memberName, int& counter);

} // namespace durvane
