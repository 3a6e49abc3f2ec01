// Draw_ZhuJin: the drag preview of the detail editor's point-picking commands. The command
// appends the points the user picks; the preview draws, for the cursor, what the next pick
// would make in its mode (see the mode table below).
//
//   1 a bar dot at the cursor            2 bars along a line by count
//   3 bars on the bar-line edge           4 a stirrup or line bar through points (red band)
//   5 a rectangular stirrup by corners    6 a hookless line bar through points (red band)
//   22 a polyline                         23 a rectangle by base edge and stretch
//   24 a rubber line from the last point  25 a stirrup annotation at the cursor
//   26 bars along a line by spacing
//
// The points and the last cursor are shared with the command without a lock: the command
// touches them only while no prompt waits, the preview only while one does.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {

class Form_DaYang;

class Draw_ZhuJin : public sys::QuickDraw::DrawJig {
public:
    Draw_ZhuJin() = default;
    virtual ~Draw_ZhuJin() = default;

    // The last point in modes 4, 5, 6, 22 and 24 while points are stored; else null.
    const sys::Point2d* BasePoint() override;
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT& pixel) override;

    // The preview's circle radius: 12, or 8 in the shaped-node modes of the drawing.
    double Radius() const;
    // Whether Shift squares the cursor (read asynchronously; tests may replace it).
    static bool (*&ShiftHeld())();

    std::vector<sys::PolyVertex> points;
    int mode = -1;
    Form_DaYang* form = nullptr;
    int sideFlag = 0;
    double stretchLength = 0;
    sys::Point2d lastCursor;
};

} // namespace pellimor
