// The single-bar and deleting commands of the detail editor, on the editor canvas's command
// thread, one undo step per answer: PlaceBars ("放置") puts a bar dot of the bar type at each
// picked point, on the bar line; ModifyBars ("修改") gives chosen dots the bar type, or puts
// corner bars at the bar-line corners in the window (a ring of bar-count dots on a circle);
// DeleteItems ("删") and DeleteSelection (the Delete key) remove items but outlines and the
// frame chains, an annotation's stirrups falling back to the drawing's notation.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class DaYang_Quick;

void PlaceBars(sys::QuickDraw* canvas);
void ModifyBars(sys::QuickDraw* canvas);
void DeleteItems(sys::QuickDraw* canvas);
void DeleteSelection(sys::QuickDraw* canvas);

// The removal of a chosen list on the canvas's thread, in one undo step; circular stirrups
// stay when keepCircles is set and the drawing's first outline is a circle.
void RemoveChosenItems(DaYang_Quick& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                       bool keepCircles);

} // namespace pellimor
