// Condition texts of the rule tables ("≤500", ">1100") and how far a value lies inside one.
#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace korvath {

// What no value meets: an empty text, an unknown sign, a missing number, a bound not met.
inline constexpr int kConditionNotMet = INT_MAX;

// How far `value` lies inside the bound of `condition`, 0 on the bound itself, so that the
// tightest bound that holds wins when a table ranks its conditions; kConditionNotMet when the
// value does not meet it. "<" and ">" followed by "=" also accept the bound.
int ConditionDistance(int value, std::wstring_view condition);

// A typed condition in the form the tables store: "等于" becomes "=", ">=" and "<=" (also
// written with full-width signs) "≥" and "≤", full-width digits and letters ASCII; at most
// 255 characters.
std::wstring NormalizeConditionText(std::wstring_view text);

} // namespace korvath
