// A polyline written out while chasing a geometry fault: as a command line to paste into the
// CAD host, which draws it, or as source lines to paste into a test, which rebuild it.
#pragma once

#include <iosfwd>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// Flag bit 1 of DumpPolyline: a closed PLINE command line.
inline constexpr unsigned kDumpCadCommand = 2;
// Flag bit 0 of DumpPolyline: source lines that rebuild the point list.
inline constexpr unsigned kDumpSourceLines = 1;

// Writes the points as the flags ask (the command line first), then an empty line.
void DumpPolyline(const std::vector<sys::Point2d>& points, unsigned flags, std::ostream& out);
// The same on the standard output.
void DumpPolyline(const std::vector<sys::Point2d>& points, unsigned flags);

} // namespace korvath
