// A wall drawn on its centre line snapped onto the middle of the drawing's two edge lines
// that enclose it: each segment of the jig's path whose midpoint lies between two lines of the
// imported drawing, parallel and one wall thickness apart, is moved onto their midline; the
// corners are then the crossings of the moved segments.
#pragma once

namespace sys {
class CadEntityTable;
}

namespace durvane {

class CQiang_Jig;

// Nothing without a drawing or with an empty one; segments with no such pair stay as picked.
void CentreOnDrawingLines(sys::CadEntityTable* drawing, CQiang_Jig& jig);

// The current floor's imported drawing; null without one.
sys::CadEntityTable* CurrentDrawing();

} // namespace durvane
