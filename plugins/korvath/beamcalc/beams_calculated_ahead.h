// BeamsCalculatedAhead: the beams of one of the host's calculation batches, calculated on
// worker threads when the batch begins (code 10) and handed to their ComputeRebar one by one in
// the batch's order, which then only stores them.
//
// The host's transaction hands out copies of the members opened for writing and writes them
// back at its commit, so during the batch every calculation reads the database as it was
// before the batch, whether the beams before it were stored already or not: calculating all
// beams first and storing them after in the batch's order comes to the same database. What a
// calculation leaves on its own beam (flags, shape state, slope lines, span kinds) is held back
// until the beam's turn, so a beam the batch never reaches (a member before it failed) keeps
// the state it had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/slope_line.h"
#include "plugins/korvath/beamcalc/calculate_beams_side_by_side.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/rules/batch_rules.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"

namespace korvath {

class ZrdFoucs;

class BeamsCalculatedAhead {
public:
    // Opens the batch's beams through its transaction and calculates the unlocked ones on the
    // floor of the first on `threads` threads (0: as many as the machine has cores).
    BeamsCalculatedAhead(const sys::CalculationBatchRecord& record, unsigned threads);
    BeamsCalculatedAhead(const BeamsCalculatedAhead&) = delete;
    BeamsCalculatedAhead& operator=(const BeamsCalculatedAhead&) = delete;

    // The beam's calculation made ahead, its state put on the beam; throws what the calculation
    // threw. False when there is none (then the beam calculates itself).
    bool Take(ZrdFoucs* beam, BeamCalcOutputs& outputs);
    // The caches for a beam of the batch that calculates itself at its turn (another floor,
    // listed twice), prepared for its floor as PrepareRoofCache prepares the module's.
    const FloorCalcCaches& CachesAtTurn(ZrdFoucs* beam, int batchId);
    // The batch's rules, copied from the module when the batch begins; read by every
    // calculation of the batch, ahead or at its turn.
    const BatchRules& Rules() const { return *rules_; }
    // At the batch's end: the caches it built last become the module's (LeaveCachesToModule).
    void LeaveCachesToModule();
    // A beam's outputs once stored: kept with the batch and destroyed with it on the disposal
    // thread when the batch calculated on several threads, here otherwise. Handed over one
    // beam at a time they cost a lock and a wake of that thread each, while the UI thread
    // stores the next beam: with mimalloc a batch's storing took three times as long.
    void SetAside(BeamCalcOutputs&& outputs);
    // Whether the batch calculated on more than one thread; what it leaves then goes to the
    // disposal thread.
    bool SideBySide() const { return sideBySide_; }

private:
    // What a calculation writes on its own beam.
    struct BeamState {
        std::uint8_t flags = 0;
        std::uint8_t shapeMode = 0;
        std::vector<SlopeLine> slopeLines;
        std::vector<BeamSpanModel> spans;
    };
    static BeamState StateOf(const ZrdFoucs& beam);
    static BeamState TakeState(ZrdFoucs& beam);
    static void PutState(ZrdFoucs& beam, BeamState&& state);

    // The batch's own floor caches: those of the beams calculated ahead, read by the worker
    // threads, and those of the beams calculated at their turn with the batch id that built
    // them; dropped with the batch.
    FloorCalcCaches aheadCaches_;
    FloorCalcCaches turnCaches_;
    int turnBatch_ = 0;
    // Copied when the batch begins, dropped with it; never null.
    std::unique_ptr<BatchRules> rules_;
    std::vector<ZrdFoucs*> beams_;
    // Each beam's place in beams_ (a beam is listed there once), so that the beams of other
    // floors between them cost no search.
    std::unordered_map<const ZrdFoucs*, std::size_t> places_;
    // Each beam is put back in its state before its calculation until its turn; the state it
    // was left in waits here (none for a beam whose state could not be kept, which was not
    // calculated).
    std::vector<std::optional<BeamState>> before_;
    std::vector<std::optional<BeamState>> after_;
    bool sideBySide_ = false;
    std::vector<CalculatedBeam> results_;
    std::vector<BeamCalcOutputs> setAside_;
    std::size_t next_ = 0;
};

// The batch's beams calculated ahead, from code 10 until code 11; null outside a batch. Used
// on the UI thread only.
BeamsCalculatedAhead* OpenCalculationBatch();
// `threads` as for BeamsCalculatedAhead; the module's batch hook passes 0.
void BeginCalculationBatch(const sys::CalculationBatchRecord& record, unsigned threads = 0);
void EndCalculationBatch();

} // namespace korvath
