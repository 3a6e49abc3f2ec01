// AdvanceNumberPattern: the number text a pattern gives the next member, and the pattern that
// follows. The first "+" is the increment marker; the digits before it are the current number.
#pragma once

#include <string>

namespace korvath {

enum NumberPatternMode : int {
    kPatternFixed = 0,       // no "+": the pattern is every member's number
    kPatternPerMember = 1,   // "+"
    kPatternPerSelection = 2, // "++"
    kPatternPerName = 3,     // "+?"
};

// Gives the number text and replaces the pattern by the next one; returns the mode.
int AdvanceNumberPattern(std::wstring& pattern, std::wstring* number);

} // namespace korvath
