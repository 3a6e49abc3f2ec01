// BarRun: one row (or one line) of computed bars of a span. The calculator owns the bars;
// a row only points at them. The calculator's set-up extends this record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamBar;
class BeamRebarCalculator;
class RowContext;
struct BarRunList;

struct BarRun {
    std::vector<BeamBar*> bars;
    // The 1-based row number of a top or bottom row ("上%d排", "下%d排").
    std::int32_t code = 0;
    // Span index of the row; -1 when not set.
    std::int32_t index = -1;
    // The row's layout list, filled when its bar item is made.
    std::vector<int> points;
    // The row's reference axis, copied into its bar item.
    sys::Point3d direction;

    BarRun() = default;
    BarRun(std::int32_t rowNumber, const sys::Point3d& axis) : code(rowNumber), direction(axis) {}

    // The row's name on the bar entity made from it: the row part ("上2排") of top and
    // bottom rows and the spans the first bar runs over ("(支座1-支座3)", "(2跨中)",
    // "(通长)"); "N" ends a torsion side-bar row. Marks the end sleeves of the first bar
    // as reverse-thread ones where the beam settings ask for it. Without a context every
    // span counts as supported at both ends. The result is the text's length.
    int Label(int category, const RowContext* context, std::wstring* out) const;
    // Puts each bar not yet grouped into the first row of the list that holds like bars,
    // or into a new row, and marks it grouped.
    void SplitInto(BarRunList& list) const;
    // Sorts the bars into rows of one spec each; bars not into the support (kind 2) and
    // bars whose pairing flag of that side is 1 are left out.
    void GroupBySpec(std::vector<BarRun>& out, bool sideFlag) const;
    // Joins the bars of this row with the bars of the same spec of the other row that
    // continue them (FindPartnerBar), the bars taken alternately from both sides.
    void PairBySpec(int tolerance, const BarRun& other, BeamRebarCalculator* calculator, int category,
                    bool sideFlag, int mode, bool adjust) const;
};

} // namespace korvath
