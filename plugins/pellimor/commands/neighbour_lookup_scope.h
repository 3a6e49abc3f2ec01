// pellimor::NeighbourLookupScope: while it lives, a column's neighbours on the floors below and
// above are found through a plan index of each floor's columns, built once per floor as within
// a calculation run, instead of by a walk over the whole floor for every column. A command
// over the columns of one large floor would otherwise take time in the square of their number.
// Only for work that adds, moves and erases no column (bars may change): the index does not
// follow the columns, and it is dropped when the scope ends. Inside a calculation run it adds
// nothing.
#pragma once

#include <optional>

#include "plugins/pellimor/common/calculation_run.h"

namespace pellimor {

class NeighbourLookupScope {
public:
    NeighbourLookupScope();
    ~NeighbourLookupScope();
    NeighbourLookupScope(const NeighbourLookupScope&) = delete;
    NeighbourLookupScope& operator=(const NeighbourLookupScope&) = delete;

private:
    std::optional<CalculationRunScope> run_;
};

} // namespace pellimor
