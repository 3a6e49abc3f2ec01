// CZM_BarRow: one row of a cap's row-laid bars (U-bars and cage stirrups), with what the two
// row classes share: their row records, the offsets of the bars along each row, the row
// comparison and the rebar list's edits of the bar and the name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

struct CZM_BarRow {
    sys::Point2d start;
    sys::Point2d end;
    // Across which the bar repeats, along the row's left normal; negative to the right, 0 a
    // single bar.
    std::int32_t spread = 0;

    // Equal spreads, and starts and ends each less than 10 mm² apart.
    bool IsSame(const CZM_BarRow& other) const;
    // The unit direction from start to end turned counter-clockwise.
    sys::Point2d Normal() const;
};

bool SameRows(const std::vector<CZM_BarRow>& a, const std::vector<CZM_BarRow>& b);
// u16 n, then n {var-int spread, point start, point end}.
void WriteRows(sys::WriteStream& stream, const std::vector<CZM_BarRow>& rows);
// Grows with the data: a count never sizes what the data does not back.
std::vector<CZM_BarRow> ReadRows(sys::ReadStream& stream);
// One list of offsets per row at the spec's spacing, the rounding bar included; the total.
int RowBarOffsets(const sys::RebarSpacingSpec& spec, const std::vector<CZM_BarRow>& rows,
                  std::vector<std::vector<double>>& lists);
// Takes the other bar's rows in: the first row of this bar that the other's first row runs
// alongside (ends shifted alike within 10 mm²) and lies within a spacing (+ 10) across from
// widens its spread to reach it; when none does, the other's rows are appended.
void MergeRowsFrom(std::vector<CZM_BarRow>& rows, int spacing, const std::vector<CZM_BarRow>& other);
// Column 4 takes a valid grade and diameter into the spec (the spacing kept), column 5 the
// name without its surrounding blanks; other columns and a bar that does not parse change
// nothing and answer false.
bool ApplyRowListEdit(int code, const wchar_t* text, sys::RebarSpacingSpec& spec, std::wstring& name);

} // namespace pellimor
