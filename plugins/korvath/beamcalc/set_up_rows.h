// SetUpRows: how the set-up step builds the rows of computed bars of one group: rows from
// bar texts into a zone group, the separate support and middle rows, support rows combined
// row by row, and the rows of a group whose bar level steps.
#pragma once

#include <cstdint>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/specs/bar_row_text.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamRebarCalculator;

struct SetUpRows {
    BeamRebarCalculator& calc;
    int width = 0;
    // Side cover of the bars (the stirrup cover plus 4).
    int cover = 0;

    // Every row into the group as a new run, row indices from 0; bars from `calc` to `last`.
    void Build(BarGroup& group, const BarRows& rows, const sys::Point3d& direction, std::uint32_t startCode,
               std::uint32_t endCode, int level, BeamRebarCalculator* last) const;
    // One row as a new run of the group; nothing for a missing row.
    void BuildRow(BarGroup& group, BeamRebarCalculator* first, const BarRow* row,
                  const sys::Point3d& direction, int level, int rowIndex, std::uint32_t startCode,
                  std::uint32_t endCode, int kind, BeamRebarCalculator* last) const;
    // Start rows over the start support, middle rows in the span, end rows over the end.
    void BuildSeparate(bool top, const BarRows& startRows, const BarRows& midRows, const BarRows& endRows,
                       const sys::Point3d& direction, BeamRebarCalculator* last) const;
    // Support rows that overlap, decided row by row (mode 1 top, 2 bottom).
    void Combine(int mode, const BarRows& startRows, const BarRows& midRows, const BarRows& endRows,
                 int startLength, int endLength, int level, const sys::Point3d& direction) const;
    // Rows of a group whose bar level steps along it: support rows end at the first step,
    // the spans between take their own middle rows.
    void BuildSteppedRows(bool top, const BarRows& startRows, const BarRows& endRows, std::uint32_t startCode,
                          std::uint32_t endCode, const sys::Point3d& direction) const;
};

// Same number of rows and the same bars in the same order.
bool RowsEqual(const BarRows& a, const BarRows& b);
// Links run i of A with run i of B (and C) bar by bar.
void LinkRuns(BarGroup& a, BarGroup& b, BarGroup* c);

} // namespace korvath
