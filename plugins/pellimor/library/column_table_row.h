// One sub-row of a column table (柱表) read into the values a detail is drawn from: the
// elevation range, the section size or diameter, the stirrup leg counts and the bars per
// side with their specifications.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace sys {
class CadText;
}

namespace pellimor {

struct ColumnTableRowValues {
    std::wstring name;
    // The two sides of the range text, as written; the detail reads its elevations from them.
    // Without a range text the detail keeps the elevations it was made with.
    bool hasRange = false;
    std::wstring bottomText;
    std::wstring topText;
    double width = 0.0;
    double height = 0.0;
    int shapeKind = 1;  // 1 rectangle, 4 circle
    int legsB = 0;      // m: legs across the b side
    int legsH = 0;      // n: legs across the h side
    // The last text that parses as a stirrup notation; empty (and hasStirrup false) when none
    // does.
    bool hasStirrup = false;
    sys::RebarAltDenseSpacingSpec stirrup;
    int barCounts[3] = {0, 0, 0};
    int barsAlongB = 0;  // nb, corners included
    int barsAlongH = 0;  // nh, corners included
    sys::GradeDiameter cornerSpec;   // g(0)
    sys::GradeDiameter middleBSpec;  // g(1)
    sys::GradeDiameter middleHSpec;  // g(2)
};

// The row's texts split by the vertical extents of its range texts (holding "~", "～" or
// "-"); one sub-row of all texts when there is none. A text joins every band it meets
// (within 1 drawing unit), so it may join several or none.
std::vector<std::vector<const sys::CadText*>> SplitTableRowByElevation(
    const std::vector<const sys::CadText*>& rowTexts);

// Null for an empty sub-row, for a rectangular one with fewer than two bars along a side (the
// bar spacing of its drawing would divide by zero), and for one with more than 10000 bars or
// stirrup legs along a side (a misread text).
std::optional<ColumnTableRowValues> ReadColumnTableRow(const std::vector<const sys::CadText*>& texts,
                                                       const std::wstring& name);

// Decimal with leading blanks and an optional sign, stopping at the first non-digit; 0
// without digits. Held within int.
int ReadTableInteger(const std::wstring& text, std::size_t from);

} // namespace pellimor
