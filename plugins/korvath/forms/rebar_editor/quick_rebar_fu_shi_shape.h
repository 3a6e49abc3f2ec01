// QuickRebarFuShiShape: the plan view (俯视) of one bar of a bar row in the beam rebar
// editor. It owns no bar data: its polyline is derived from the owner row's record and is
// rebuilt whenever that record changes or the view is pointed at another row or bar. The
// beam rebar editor owns this shape and extends it with its view state and drawing.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class QuickRebarShape;

class QuickRebarFuShiShape {
public:
    // No row, empty polyline, for clones.
    QuickRebarFuShiShape() = default;
    // Shows bar `index` of the row and builds the polyline.
    QuickRebarFuShiShape(QuickRebarShape& row, int index);

    // The plan polyline of the owner row's bar at barIndex, in the editor's axes (and in
    // profile mode its profile); empty when there is no row or the row has no bars.
    void Rebuild();

    // Not owned; the editor may point it at another row.
    QuickRebarShape* ownerRow = nullptr;
    // Taken modulo the row's bar count; negative values wrap.
    int barIndex = 0;
    // The bar seen from above.
    std::vector<sys::Point2d> planLine;
    // Along the spans' top profiles only: the bar's height along the beam (its measured line
    // against the plane's elevation base); a rebuild in the other modes leaves it as it was.
    std::vector<sys::Point2d> profileLine;
};

} // namespace korvath
