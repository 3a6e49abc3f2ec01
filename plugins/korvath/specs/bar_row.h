// BarRow: one layer of longitudinal bars across a beam's width, in the order in which the
// bars are laid from one side face to the other; its arrangement across the width and the
// counts the calculation compares two sets of rows by. The text parsers that build rows
// are in bar_row_text.h.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/specs/kind_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

struct BarRow {
    std::vector<KindSpec> bars;
    // 1 for the row nearest to the face the text describes (the top face for top bars, the
    // bottom face for bottom bars), counting inwards.
    std::int32_t rowNumber = 0;

    void SetRowNumber(int number) { rowNumber = number; }
    // The bars that are not erection bars.
    int CountLoadBearing() const;
};

// A set of rows, owned by the caller.
using BarRows = std::vector<BarRow>;

// Appends spec.number bars of spec.spec; the last n of them (all when n >= the count) get
// `kind`, the others kind 0.
void AppendSpecBars(const RebarSpecN& spec, std::vector<KindSpec>& bars, int n, std::uint8_t kind);

// The two corner bars stay at the faces and every run of equal specs among the others is
// spread evenly between them, the runs mirrored about the centre. Fewer than 3 bars are
// left as they are.
void ArrangeRowSymmetric(std::vector<KindSpec>& bars);
// The bars are placed alternately from the two ends, the first bar at the far end. Fewer
// than 3 bars are left as they are.
void ArrangeRowAlternating(std::vector<KindSpec>& bars);

// The bars of all rows; raises *maxDiameter to the largest whole-millimetre diameter.
int CountBarsAndMaxDiameter(const BarRows& rows, int* maxDiameter);
// True when the second set has more bars, or as many and a larger largest diameter.
bool SecondRowsHeavier(const BarRows& first, const BarRows& second);
// All bars (all set) or the load-bearing bars of every row.
int CountRowsBars(const BarRows& rows, std::uint8_t all);

} // namespace korvath
