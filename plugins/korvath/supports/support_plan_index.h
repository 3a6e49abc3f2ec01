// SupportPlanIndex: the plan boxes of one floor's support records filed in a grid, so that the
// search at a beam end looks at the records near it instead of walking the whole floor. Built
// once per floor, from a list that is not changed afterwards; answers record positions in list
// order, so that every search finds its records in the order a walk of the list would.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/plan_cell_grid.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

class SupportPlanIndex {
public:
    SupportPlanIndex() = default;
    explicit SupportPlanIndex(const BeamSupportList& list) { Build(list); }
    SupportPlanIndex(const SupportPlanIndex&) = delete;
    SupportPlanIndex& operator=(const SupportPlanIndex&) = delete;
    SupportPlanIndex(SupportPlanIndex&&) = default;
    SupportPlanIndex& operator=(SupportPlanIndex&&) = default;

    // Files every record of the list; the list must then stay as it is for as long as the index
    // serves it.
    void Build(const BeamSupportList& list);
    void Clear();
    // Serves `list` from now on, which holds the records the index was built from in the same
    // order (the built list moved there); otherwise the index is cleared.
    void MoveTo(const BeamSupportList& list);

    // Whether the index was built from this list (same list, same length).
    bool Serves(const BeamSupportList& list) const { return list_ == &list && count_ == list.size(); }

    // The positions of the records whose plan box meets `box` grown by `tolerance`
    // (Bound2d::IntersectsWithin), ascending.
    void Find(const sys::Bound2d& box, double tolerance, std::vector<std::uint32_t>& out) const;

private:
    const BeamSupportList* list_ = nullptr;
    std::size_t count_ = 0;
    sys::PlanCellGrid grid_;
};

} // namespace korvath
