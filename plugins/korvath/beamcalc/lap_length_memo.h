// LapLengthMemo: the lap lengths of the top bars of one row that end inside a sloped span,
// worked out once per side and per bar sort (erection bar or other) while the row is laid.
#pragma once

#include <array>
#include <cstdint>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

// The spec of the thinnest bar of row `row` of the group, erection bars left out; empty when
// the group has no such row or bar.
RebarSpec RowSmallestSpec(const BarGroup& group, std::size_t row);

class LapLengthMemo {
public:
    // The lap length of row `row` at the start (or finish) side for an erection bar (or any
    // other bar): the thinner of the row's bars of the support group and of the through group
    // decides it. `grade` is the beam's concrete grade.
    int Get(std::size_t row, bool atStart, bool erection, BeamKind kind, int grade, const BarGroup& through,
            const BarGroup& support);
    void Clear() { slots_.fill(0); }

private:
    // 0 not worked out yet; a lap of 0 is kept as -1.
    std::array<std::int32_t, 4> slots_{};
};

} // namespace korvath
