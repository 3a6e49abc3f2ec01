// "基准点": the user picks a point of the node's section and it becomes the section's origin.
// Every item of the drawing view is moved by the same amount in one undo step, and the view
// follows so that nothing seems to move on the screen. The node library window and the node
// detail editing form both start it.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class DaYang_Quick;

// The bar dots, stirrups, lines, reference lines, rectangles and outlines of the canvas are
// moved by -p, the two frame chains recomputed, all inside one undo record; with a renderer
// the view is centred on its old centre - p and redrawn.
void MoveDetailOriginTo(DaYang_Quick& canvas, const sys::Point2d& p);

// The command of the drawing view ("指定基准点"); anything but a pick or a typed "x,y" changes
// nothing.
void BasePointCommand(sys::QuickDraw* canvas);

} // namespace pellimor
