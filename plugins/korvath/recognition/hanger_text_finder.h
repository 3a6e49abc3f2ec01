// HangerTextFinder: the bar notation written beside drawn hanger strokes.
#pragma once

#include <utility>
#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

struct CadTextPick;

class HangerTextFinder {
public:
    // A text and where along the span its origin lies.
    using Candidate = std::pair<double, CadTextPick*>;

    // The count, grade and diameter of the nearest unassigned text within 1500 of the position, which
    // is then marked assigned; an empty one when there is none.
    static RebarSpecN TakeSpec(double position, const std::vector<Candidate>& texts);
};

} // namespace korvath
