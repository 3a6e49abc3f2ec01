// What a calculation run knows of the floors once and keeps while it lasts: which run is on
// (a scope around each member's calculation, with the run's stamp), and for each floor the
// members of the other modules in list order. Geometry does not change within a run, so a
// lookup that walked the whole floor for every column walks only these.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

// Marks the run with the stamp as on for its lifetime; a new stamp drops what an earlier
// run kept.
class CalculationRunScope {
public:
    explicit CalculationRunScope(int stamp);
    ~CalculationRunScope();
    CalculationRunScope(const CalculationRunScope&) = delete;
    CalculationRunScope& operator=(const CalculationRunScope&) = delete;

private:
    bool outer_;
};

// The stamp of the run that is on; false outside a run.
bool CalculationRunOn(int* stamp = nullptr);
// Within a run: the handles, in the floor's list order, of its entities other than the
// columns, their bars and stirrup sets, as the floor listed them when first asked, whose plan
// box (key 2, the outlines of key 4 and a beam's span boxes, with a margin) meets the box;
// members that answer none of these come every time. False outside a run (handles untouched).
bool RunOtherMembersNear(std::uint64_t floorId, const sys::Bound2d& box, std::vector<std::uint64_t>& handles);
// Drops everything a run kept (also for the next run of the same stamp).
void ClearCalculationRun();
// Counts the drops, so that other keepers of a run's knowledge see when theirs is stale.
std::uint64_t CalculationRunGeneration();

} // namespace pellimor
