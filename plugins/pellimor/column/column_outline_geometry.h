// What a column answers about its outline to the lines and levels that cut it: the chord of
// a plan line across its section, also at a level of a leaning column, and the check of the
// texts typed into its properties. The column's body under roofs and its cuts are in
// column_body_geometry.h.
#pragma once

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

class CZhuGouJian;

// The first and the last crossing, along the line's direction, of the line with the edges of
// the column's section polylines in plan (the last point joins the first). Fewer than two
// crossings leave segment unchanged.
void OutlineChordAlongLine(const CZhuGouJian& column, const sys::Line2d& line, sys::Segment2d& segment);
// The same at an absolute level, the polylines shifted by the lean at that height; false (and
// segment unchanged) when the level lies below the column's bottom or above its top.
bool OutlineChordAtLevel(const CZhuGouJian& column, const sys::Line2d& line, sys::Segment2d& segment,
                         double level);

// Validation kinds of column property texts.
enum ColumnTextKind : int {
    kTextBarNotation = 0, // a bar notation with a grade 1-10 and a diameter
    kTextElevation = 1,   // "基础", "顶" or a number
    kTextFormula = 4,     // empty, "0", or a length formula giving a value with d = Lae = 1
};
// Whether the text is acceptable for a property of the kind; every text for other kinds.
bool ValidateColumnPropertyText(int kind, const wchar_t* text);

} // namespace pellimor
