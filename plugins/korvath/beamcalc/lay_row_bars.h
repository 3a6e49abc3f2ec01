// Laying the rows of a beam's notation across the section: one bar for each grade and
// diameter entry of a row, spread evenly between the side covers, each further row 50 mm
// further into the section.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/row_spec.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamBar;
class BeamRebarCalculator;
struct BarRunList;

// Lays one row (row index 0 the outermost) and appends it to the list; nothing for a
// missing row spec. Positions are across the beam from its left face (y) and in height
// (z): the bars sit at cover + 6 from the faces, z at height + 4 for bottom rows (category
// 2, laid upwards) and height - 6 for the others (laid downwards). The new bars go to the
// store, which owns them.
void LayRowBars(BarRunList& list, BeamRebarCalculator* calculator, const RowSpec* row,
                const sys::Point3d& axis, int width, int cover, int height, int rowIndex,
                std::uint32_t startKind, std::uint32_t endKind, int category,
                BeamRebarCalculator* endCalculator, std::vector<std::unique_ptr<BeamBar>>& store);

// Every row of the notation, with the list's category.
void LayRows(BarRunList& list, const std::vector<RowSpec>& rows, const sys::Point3d& axis,
             std::uint32_t startKind, std::uint32_t endKind, BeamRebarCalculator* calculator, int height,
             int width, int cover, BeamRebarCalculator* endCalculator,
             std::vector<std::unique_ptr<BeamBar>>& store);

} // namespace korvath
