// The count notations of longitudinal bars ("4C25", "2C22+2C20") as recognition gives them
// to bar dots: one notation to one bar, a side's notation cut into its parts, and those
// parts spread symmetrically over the middle bars of the side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"

namespace pellimor {

class DianJin_Base;

// One part of a side's notation.
struct BarCountPart {
    int count = 0;
    std::uint8_t grade = 0;  // the grade code, without the parentheses bit
    int diameter = 0;        // whole millimetres
};

// The notation's item with the largest count (the first of equals) gives the bar (when one
// is given) its grade and diameter and is written to spec (when given); its count, or 0
// and nothing changed for a text without a notation.
int ApplyBarCountNotation(const std::wstring& text, DianJin_Base* bar, sys::GradeDiameter* spec);
// Appends one part per piece of the text, cut before every "+" but one in first place; a
// piece without a notation gives a part of zeros.
void SplitBarCountParts(const std::wstring& text, std::vector<BarCountPart>& parts);
int TotalBarCount(const std::vector<BarCountPart>& parts);
// When n and the parts' total are both odd or both even: one part of count 1 per bar, the
// halves of each part from both ends inwards and the odd ones in the middle. Otherwise the
// parts stay. Odd parts meet in the middle (in part order), whether the total is odd or
// even, so that every bar keeps a part.
void ArrangeMiddleBars(int n, std::vector<BarCountPart>& parts);

} // namespace pellimor
