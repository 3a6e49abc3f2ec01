// 拾取图层,应用配筋: the drawing layers that carry the bottom-bar and the support top-bar notation,
// picked one item at a time, each picked layer hidden so that the next pick reaches another.
// 拾取配筋: before a placement, the user box-selects drawn bar lines and their notation texts,
// which decide the X and Y notations of the bars placed next.
#pragma once

namespace gravik {

// The notations start again from the panel's 底筋 box; a cancelled pick leaves them so. The
// argument carries no meaning.
void PickBarLinesAndNotation(int);

// Both layer lists emptied, then up to 10 layers per pass; afterwards every layer shows again.
void PickBarLayers();

} // namespace gravik
