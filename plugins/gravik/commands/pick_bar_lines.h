// 拾取配筋: before a placement, the user box-selects drawn bar lines and their notation texts,
// which decide the X and Y notations of the bars placed next.
#pragma once

namespace gravik {

// The notations start again from the panel's 底筋 box; a cancelled pick leaves them so. The
// argument carries no meaning.
void PickBarLinesAndNotation(int);

} // namespace gravik
