// WriteOffset and ReadOffset: the slab bar records store their points as float offsets from
// the bar's first point, so a record keeps its size whatever the drawing's coordinates.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace gravik {

// The value as the record's float holds it: NaN as 0, beyond the float range at its edge.
float StoredFloat(double v);

void WriteOffset(sys::WriteStream& s, const sys::Point2d& v);
// The offset read back and added to the base point.
sys::Point2d ReadOffset(sys::ReadStream& s, const sys::Point2d& base);

} // namespace gravik
