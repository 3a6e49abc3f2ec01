// A height or width of a supplementary formwork item typed in the form's boxes or at the
// prompts of its drawing: what the two read alike.
#pragma once

#include <string>

namespace sys {

// The text with every "。" (the point of a Chinese input method) read as ".".
std::wstring MoldSizeText(std::wstring text);

// A size as typed, in metres: a number of 100 or more is millimetres.
double MoldSizeMetres(double typed);

} // namespace sys
