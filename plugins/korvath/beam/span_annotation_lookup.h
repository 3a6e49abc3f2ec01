// The in-situ annotation text that applies at a slot of a span: a support annotation falls
// back to the neighbouring span's (a support is shared by the two spans meeting there), then
// to the span's middle text and the beam's concentrated notation.
#pragma once

#include <string>

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

// Writes the text in force for the letter code ('l', 'm', 'n', 'o', 'p', 'q', 'w', 'x',
// '{', '|', '}', '~') of span `index` of `beam` into out and returns its length. The
// neighbours' support slots are consulted only with useNeighbours. Any other code leaves
// out untouched and returns its length.
int ResolveAnnotationText(const BeamSpanModel& span, std::wstring& out, const ZrdFoucs* beam, int index,
                          wchar_t code, bool useNeighbours);

} // namespace korvath
