// BeamsCalculatedAhead: a batch's beams calculated on worker threads before any is stored.
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"

#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/background_disposal.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

BeamsCalculatedAhead::BeamsCalculatedAhead(const sys::CalculationBatchRecord& record, unsigned threads)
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
    PrepareFloorCalcCaches(aheadCaches_, beams_.front(), sys::OpenDatabase(), floorId, true, threads);
    before_.resize(beams_.size());
    after_.resize(beams_.size());
    // Each beam's state is copied on the thread that calculates it. The other beams' calculations
    // read it, so it is put back only once all are done; by moves, which cost the UI thread little.
    const BeforeEachBeam keep = [this](std::size_t i) { before_[i] = StateOf(*beams_[i]); };
    results_ = CalculateBeamsSideBySide(beams_, record.partitions, threads, &aheadCaches_, rules_.get(), &keep);
    for (std::size_t i = 0; i < beams_.size(); ++i) {
        if (!before_[i]) continue;
        after_[i] = TakeState(*beams_[i]);
        PutState(*beams_[i], std::move(*before_[i]));
    }
    sideBySide_ = threads != 1 && beams_.size() > 1;
    if (sideBySide_) setAside_.reserve(beams_.size());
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
    if (after_[i]) PutState(*beam, std::move(*after_[i]));
    after_[i].reset();
    if (results_[i].failure) std::rethrow_exception(results_[i].failure);
    outputs = std::move(results_[i].outputs);
    return true;
}

const FloorCalcCaches& BeamsCalculatedAhead::CachesAtTurn(ZrdFoucs* beam, int batchId) {
    PrepareRoofCache(turnCaches_, turnBatch_, beam, batchId);
    return turnCaches_;
}

void BeamsCalculatedAhead::LeaveCachesToModule() {
    // The module's caches are replaced; freeing their thousands of records need not hold up
    // the UI thread.
    if (sideBySide_ && (turnBatch_ != 0 || !beams_.empty())) {
        FloorCalcCaches replaced;
        FloorCalcCaches& module = ModuleFloorCalcCaches();
        replaced.supports = std::move(module.supports);
        replaced.index = std::move(module.index);
        replaced.roofFaces = std::move(module.roofFaces);
        ClearFloorCalcCaches(module);
        ModuleDisposal().Dispose(std::move(replaced));
    }
    // The beams at their turn build after the beams calculated ahead.
    if (turnBatch_ != 0)
        korvath::LeaveCachesToModule(std::move(turnCaches_), turnBatch_);
    else if (!beams_.empty())
        korvath::LeaveCachesToModule(std::move(aheadCaches_), 0);
}

void BeamsCalculatedAhead::SetAside(BeamCalcOutputs&& outputs) {
    if (sideBySide_) setAside_.push_back(std::move(outputs));
    else outputs = BeamCalcOutputs();
}

BeamsCalculatedAhead::BeamState BeamsCalculatedAhead::StateOf(const ZrdFoucs& beam) {
    return BeamState{beam.flags, beam.shapeMode, beam.slopeLines, beam.spans};
}

BeamsCalculatedAhead::BeamState BeamsCalculatedAhead::TakeState(ZrdFoucs& beam) {
    return BeamState{beam.flags, beam.shapeMode, std::move(beam.slopeLines), std::move(beam.spans)};
}

void BeamsCalculatedAhead::PutState(ZrdFoucs& beam, BeamState&& state) {
    beam.flags = state.flags;
    beam.shapeMode = state.shapeMode;
    beam.slopeLines = std::move(state.slopeLines);
    beam.spans = std::move(state.spans);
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

void BeginCalculationBatch(const sys::CalculationBatchRecord& record, unsigned threads) {
    OpenBatch().reset();
    try {
        OpenBatch() = std::make_unique<BeamsCalculatedAhead>(record, threads);
    } catch (...) {
        // Without the calculations made ahead every beam calculates itself at its turn.
        OpenBatch().reset();
    }
}

void EndCalculationBatch() {
    std::unique_ptr<BeamsCalculatedAhead> batch = std::move(OpenBatch());
    if (batch == nullptr) return;
    batch->LeaveCachesToModule();
    if (batch->SideBySide()) ModuleDisposal().Dispose(std::move(batch));
}

} // namespace korvath
