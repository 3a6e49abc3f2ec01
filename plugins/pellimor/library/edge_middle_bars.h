// The middle bars of a rectangular section's sides, annotated by a count notation written
// just outside a side: the notation's parts go symmetrically to the bars between that side's
// two corner bars, and to those of the opposite side.
#pragma once

#include <vector>

namespace sys {
class CadText;
}

namespace pellimor {

class BianKuang_Base;
class DianJin_Base;

// Four vertices, the first corner square (within 0.1) and opposite sides of equal length.
bool IsRectangularOutline(const BianKuang_Base& outline);
// The unused count texts (not corner notations) beside an edge, outside it, each with the
// edge (i from vertex i-1 to vertex i); their indices are appended to used.
void FindEdgeTexts(const BianKuang_Base& outline, const std::vector<const sys::CadText*>& texts,
                   std::vector<int>& used, std::vector<const sys::CadText*>& edgeTexts, std::vector<int>& edges,
                   double scale);
// The bars of the row nearest to edge i (within DetailMargin); their number.
int BarsAlongEdge(const BianKuang_Base& outline, const std::vector<DianJin_Base*>& bars, int edge,
                  std::vector<DianJin_Base*>& out, double scale);
// The edge's middle bars (its two end bars skipped) take the parts of the text, which must
// count exactly them, and leave bars.
bool AssignEdgeNotation(std::vector<DianJin_Base*>& bars, const std::vector<DianJin_Base*>& edgeBars,
                        const sys::CadText& text);
void EdgeMiddleBarNotations(const std::vector<const sys::CadText*>& texts, std::vector<int>& used,
                            const BianKuang_Base& outline, std::vector<DianJin_Base*>& bars, double scale);

} // namespace pellimor
