// Filling the records of a grouped bar entity from a row of computed bars: a bar item
// (one line per bar) for straight bars, a calculated bar set for bars with arcs, with the
// axes the end shapes turn about.
#pragma once

#include <functional>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class GroupBarSet;
class RebarShapeEdit;
class RowContext;
struct BarRun;

// Sorts one segment of a bar (its two end points) into the row's layout; 0 leaves it out.
using SegmentFilter = std::function<int(const sys::Point3d&, const sys::Point3d&)>;

// Nothing for an empty row. The end axes are set for top, bottom and side rows of beams
// that bend in plan (option bit 0) or, when the context's flag byte is set, that follow a
// top profile (option bit 1). With a filter, the filter's non-zero answers for the
// segments of the item's first line, stretch by stretch, are appended to the row's layout
// list.
void FillGroupFromRow(BarRun& row, RebarShapeEdit& item, int category, const SegmentFilter* filter,
                      const RowContext* context);

// One line per bar of the row, arcs kept, with the end axes of top, bottom and side bars.
void FillGroupFromArcBar(const BarRun& row, GroupBarSet& record, int category);

} // namespace korvath
