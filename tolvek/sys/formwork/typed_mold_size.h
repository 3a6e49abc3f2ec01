// A height or width of a supplementary formwork item typed in the form's boxes or at the
// prompts of its drawing: what the two read alike.
#pragma once

#include <optional>
#include <string>

namespace sys {

// The text with every "。" (the point of a Chinese input method) read as ".".
std::wstring MoldSizeText(std::wstring text);

// A size as typed, in metres: a number of 100 or more is millimetres.
double MoldSizeMetres(double typed);

// Metres as whole millimetres, cut toward zero. The cut is made on the decimal the user typed,
// not on its binary neighbour: 2.01 m is 2010 mm, though 2.01 × 1000 computes as
// 2009.9999999999998. Nothing for a size beyond what an int holds, which would wrap.
std::optional<int> CutMillimetres(double metres);

} // namespace sys
