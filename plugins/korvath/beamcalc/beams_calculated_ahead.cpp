// BeamsCalculatedAhead: a batch's beams calculated on worker threads before any is stored.
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"

#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/host_access.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_task.h"

namespace korvath {

BeamsCalculatedAhead::BeamsCalculatedAhead(const CalculationBatchRecord& record, unsigned threads)
    : rules_(CopyModuleRules()) {
    if (record.transaction == nullptr || record.members == nullptr) return;
    std::uint64_t floorId = 0;
    for (std::uint64_t id : *record.members) {
        if (id == 0) continue;
        // Only the beams are opened here; the host opens the other members at their turn.
        sys::HandledObject* stored = record.transaction->GetObject(id, false);
        if (stored == nullptr || !stored->IsKindOfName("ZrdFoucs")) continue;
        auto* beam = static_cast<ZrdFoucs*>(record.transaction->GetObject(id, true));
        // A beam of no floor, or of another floor than the first, has caches of its own and
        // calculates itself at its turn; so does a beam listed twice, the second time.
        if (beam == nullptr || beam->IsLocked() || beam->BlockId() == 0) continue;
        if (floorId == 0) floorId = beam->BlockId();
        if (beam->BlockId() != floorId || !places_.emplace(beam, beams_.size()).second) continue;
        beams_.push_back(beam);
    }
    if (beams_.empty()) return;
    // The module state read lazily on first use is read now, before the threads share it.
    if (BarLengthRoundingOfModule().modulus == 0) LoadBarLengthModulus();
    // The caches as the first beam's ComputeRebar would build them for the batch.
    PrepareFloorCalcCaches(aheadCaches_, beams_.front(), OpenDatabase(), floorId, true);
    for (ZrdFoucs* beam : beams_)
        before_.push_back(StateOf(*beam));
    results_ = CalculateBeamsSideBySide(beams_, record.partitions, threads, &aheadCaches_, rules_.get());
    for (std::size_t i = 0; i < beams_.size(); ++i) {
        after_.push_back(StateOf(*beams_[i]));
        PutState(*beams_[i], before_[i]);
    }
    before_.clear();
}

bool BeamsCalculatedAhead::Take(ZrdFoucs* beam, BeamCalcOutputs& outputs) {
    const auto place = places_.find(beam);
    if (place == places_.end()) return false;
    const std::size_t i = place->second;
    // The batch hands the beams out in their order: a beam at or before the last one handed
    // out (one listed again) calculates itself.
    if (i < next_) return false;
    next_ = i + 1;
    PutState(*beam, after_[i]);
    if (results_[i].failure) std::rethrow_exception(results_[i].failure);
    outputs = std::move(results_[i].outputs);
    return true;
}

const FloorCalcCaches& BeamsCalculatedAhead::CachesAtTurn(ZrdFoucs* beam, int batchId) {
    PrepareRoofCache(turnCaches_, turnBatch_, beam, batchId);
    return turnCaches_;
}

void BeamsCalculatedAhead::LeaveCachesToModule() {
    // The beams at their turn build after the beams calculated ahead.
    if (turnBatch_ != 0)
        korvath::LeaveCachesToModule(std::move(turnCaches_), turnBatch_);
    else if (!beams_.empty())
        korvath::LeaveCachesToModule(std::move(aheadCaches_), 0);
}

BeamsCalculatedAhead::BeamState BeamsCalculatedAhead::StateOf(const ZrdFoucs& beam) {
    return BeamState{beam.flags, beam.shapeMode, beam.slopeLines, beam.spans};
}

void BeamsCalculatedAhead::PutState(ZrdFoucs& beam, const BeamState& state) {
    beam.flags = state.flags;
    beam.shapeMode = state.shapeMode;
    beam.slopeLines = state.slopeLines;
    beam.spans = state.spans;
}

namespace {

std::unique_ptr<BeamsCalculatedAhead>& OpenBatch() {
    static std::unique_ptr<BeamsCalculatedAhead> batch;
    return batch;
}

} // namespace

BeamsCalculatedAhead* OpenCalculationBatch() {
    return OpenBatch().get();
}

void BeginCalculationBatch(const CalculationBatchRecord& record, unsigned threads) {
    OpenBatch().reset();
    try {
        OpenBatch() = std::make_unique<BeamsCalculatedAhead>(record, threads);
    } catch (...) {
        // Without the calculations made ahead every beam calculates itself at its turn.
        OpenBatch().reset();
    }
}

void EndCalculationBatch() {
    if (OpenBatch() != nullptr) OpenBatch()->LeaveCachesToModule();
    OpenBatch().reset();
}

} // namespace korvath
