// The letter labels of an axis grid's horizontal lines.
#pragma once

#include <string>

namespace sys {

// 1 "A" ... 26 "Z"; past 26 the letters run on as a spreadsheet's columns do: 27 "AA",
// 28 "AB", ... 52 "AZ", 53 "BA", ... 702 "ZZ", 703 "AAA". Empty below 1.
std::wstring AxisLetterLabel(int number);

} // namespace sys
