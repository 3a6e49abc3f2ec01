// The texts of the editor's span ruler: the measured length and, for a bar, the same length
// as a multiple of its diameter (35d, 36d+12).
#pragma once

#include <optional>
#include <string>

namespace korvath {

// The measured length |x2 - x1| rounded to whole millimetres.
int RulerLength(double x1, double x2);

// The length text, written with no decimals.
std::wstring RulerLengthText(double x1, double x2);

// The diameter text of a bar of diameter d over the ruler; none for d < 1 or when the length
// is fewer than 5 or more than 70 diameters (a remainder within 1 of d counts as one more d).
std::optional<std::wstring> RulerDiameterText(double x1, double x2, int d);

} // namespace korvath
