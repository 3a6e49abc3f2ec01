/*
 * Keeps one static neighbour plan index alive between the beams of a calculation. The first
 * RecutForMeasure with a new stamp or floor builds it, later calls with the same pair reuse it,
 * and EndMeasure with the matching stamp drops it.
 */
#include "plugins/zelmont/beam/measure_pass.h"

#include <memory>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/edit_recut.h"
#include "plugins/zelmont/beam/neighbour_plan_index.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"

namespace zelmont {

namespace {

struct MeasurePass {
    std::uint32_t stamp = 0;
    std::uint64_t floorId = 0;
    std::unique_ptr<ScopedNeighbourPlanIndex> index;
};

MeasurePass& Pass() {
    static MeasurePass pass;
    return pass;
}

} // namespace

void RecutForMeasure(ZrdMBFouces& beam, std::uint32_t stamp) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    MeasurePass& pass = Pass();
    if (!pass.index || pass.stamp != stamp || pass.floorId != beam.BlockId()) {
        // The old index is destroyed first; make_unique alone would construct the new one while
        // the old still existed.
        pass.index.reset();
        pass.index = std::make_unique<ScopedNeighbourPlanIndex>(*database, beam.BlockId());
        pass.stamp = stamp;
        pass.floorId = beam.BlockId();
    }
    RecutFromNeighbours(beam);
}

void EndMeasure(std::uint32_t stamp) {
    MeasurePass& pass = Pass();
    if (pass.stamp != stamp) return;
    pass.index.reset();
    pass.floorId = 0;
    ClearBeamFormNeighbours();
}

} // namespace zelmont
