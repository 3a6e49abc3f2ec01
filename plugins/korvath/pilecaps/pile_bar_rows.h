// What a cap's bar entity answers from its rows of bars (plain bars or stirrups): the grade
// and diameter of its first row, and the number of bars over all rows.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace korvath {

// An entity with no row has neither; a row stored without a grade is of grade 1.
template <typename Row>
sys::GradeDiameter* FirstRowGradeDiameter(const std::vector<Row>& rows, sys::GradeDiameter* out) {
    if (out == nullptr) return out;
    if (rows.empty()) {
        out->grade = 0;
        out->diameter = 0;
        return out;
    }
    const RebarSpec spec = rows.front().spec.spec;
    out->grade = spec.grade == 0 ? 1 : spec.grade;
    out->diameter = static_cast<std::uint8_t>(spec.diameter & 0x7F);
    return out;
}

// The count is held as the bar lists hold it: in 16 bits, each bar once.
template <typename Row> int RowsBarCount(const std::vector<Row>& rows, std::uint16_t* multiplier) {
    if (multiplier != nullptr) *multiplier = 1;
    std::uint16_t sum = 0;
    for (const Row& row : rows)
        sum = static_cast<std::uint16_t>(sum + row.count);
    return sum;
}

} // namespace korvath
