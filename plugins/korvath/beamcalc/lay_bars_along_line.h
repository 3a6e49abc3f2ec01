// LayBarsAlongLine: gives every bar of the rows that is not yet laid the line of its span's
// centre line, trimmed by the bar's start and end trims and moved across to the bar.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct BarRun;

// spanLength: the length of the centre line; sideShift: minus half the section width, so
// that a bar's side offset from the left face becomes an offset from the centre line.
void LayBarsAlongLine(std::vector<BarRun>& rows, int spanLength, const std::vector<sys::Point2d>& centreLine,
                      double sideShift);

} // namespace korvath
