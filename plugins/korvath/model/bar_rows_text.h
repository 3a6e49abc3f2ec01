// Bar rows of a longitudinal-bar text: "4C25", "2C25+(2C12)", "6C25 4/2", "4C25/2C22" for
// top bars, "6C25 2(-2)/4" for bottom bars. Each row is the list of its bars across the member
// in order, with a kind byte per bar (1 erection bar, 2 not anchored into the support).
#pragma once

#include <string_view>
#include <vector>

#include "plugins/korvath/beam/kind_spec.h"

namespace korvath {

struct BarRow {
    std::vector<KindSpec> bars;
    int rowNumber = 0;

    // The bars whose kind is not 1 (erection bars carry no load).
    int CountLoadBearing() const;
};

using BarRows = std::vector<BarRow>;

// Top bars. arrangement 0 places each row's bars symmetrically, any other value alternately
// from the two ends. False for a text that does not parse; rows stay empty then.
bool ParseBarRowsText(std::wstring_view text, BarRows* rows, int arrangement);
// Bottom bars, rows arranged symmetrically, the lowest row first.
bool ParseBottomBarRowsText(std::wstring_view text, BarRows* rows);
// The bars of all rows, or (all false) only those that are not erection bars.
int CountRowsBars(const BarRows& rows, bool all);
// True when the second rows hold more bars, or as many with a larger largest diameter.
bool SecondRowsHeavier(const BarRows& first, const BarRows& second);

void ArrangeRowSymmetric(std::vector<KindSpec>& bars);
void ArrangeRowAlternating(std::vector<KindSpec>& bars);

} // namespace korvath
