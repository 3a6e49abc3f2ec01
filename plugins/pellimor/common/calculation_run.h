// What a calculation run knows of the floors once and keeps while it lasts: which run is on
// (a scope around each member's calculation, with the run's stamp), and for each floor the
// members of the other modules in list order. Geometry does not change within a run, so a
// lookup that walked the whole floor for every column walks only these.
#pragma once

#include <cstdint>
#include <vector>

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
// Within a run: the floor's entities other than the columns, their bars and stirrup sets, in
// list order, as the floor listed them when first asked; null outside a run.
const std::vector<std::uint64_t>* RunOtherMembers(std::uint64_t floorId);
// Drops everything a run kept (also for the next run of the same stamp).
void ClearCalculationRun();
// Counts the drops, so that other keepers of a run's knowledge see when theirs is stale.
std::uint64_t CalculationRunGeneration();

} // namespace pellimor
