// One stirrup of a recognised detail from one drawn or built shape: the path follows the
// shape without its short end pieces, its corners sit on the bars they wrap, and the detail's
// stirrup notation goes with it. Drawing units, through the current drawing offset.
#pragma once

#include <memory>
#include <vector>

namespace sys {
class CadEntity;
}

namespace pellimor {

class DaYang;
class GuJin_Base;

// Stirrup ends: hooked for drawn strokes, none on a circle.
inline constexpr int kStirrupHookedEnd = 3;
inline constexpr int kStirrupPlainEnd = 0;

// The new stirrup, or null for a shape that leaves fewer than two path vertices. For each
// path vertex the index of the bar dot (in the detail's list) it was moved onto, or -1, is
// appended to barIndices, so that the vertex can follow its bar later.
std::unique_ptr<GuJin_Base> StirrupFromShape(const sys::CadEntity& shape, const DaYang& detail,
                                             std::vector<int>& barIndices);

} // namespace pellimor
