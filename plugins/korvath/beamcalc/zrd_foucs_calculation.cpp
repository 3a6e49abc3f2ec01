// The beam's calculation: computing its bars and storing them with the beam.
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/run_beam_calculation.h"
#include "plugins/korvath/rules/batch_rules.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// The current floor for writing through the transaction; null without one.
sys::BlockTable* CurrentFloorForWrite(sys::Transaction& transaction) {
    sys::Database* database = sys::OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    if (floorId == 0) return nullptr;
    return static_cast<sys::BlockTable*>(transaction.GetObject(floorId, true));
}

// The database stores its own copy of each entity; the lists keep and free theirs.
void AddToBeam(ZrdFoucs& beam, RebarEntityList& list, sys::Transaction& transaction, sys::BlockTable* floor) {
    for (const std::unique_ptr<sys::Entity>& entity : list) {
        if (entity == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(entity.get());
        if (id == 0) continue;
        beam.rebarIds.push_back(id);
        if (floor != nullptr) floor->AppendEntity(entity.get());
    }
}

} // namespace

void ZrdFoucs::CalculateRebar(sys::PartitionObj* partitions, BeamCalcOutputs& outputs,
                              const FloorCalcCaches* floorCaches, const BatchRules* rules) {
    // The rule code deep in the calculation reaches the rules through the module's accessors,
    // which answer from the batch's rules on this thread while the scope is open.
    const BatchRulesScope scope(rules);
    SetCalcIncomplete(false);
    BeamCalcContext context(this, nullptr, ModuleBeamSettings().continuityFlags, nullptr, partitions, nullptr,
                            floorCaches);
    RunBeamCalculation(context, outputs, Handle(), 0, -1);
}

void ZrdFoucs::StoreRebar(sys::Transaction* transaction, BeamCalcOutputs& outputs) {
    const std::uint8_t keptShape = shapeMode;
    EraseRebar(transaction);
    shapeMode = keptShape;
    if (transaction != nullptr) {
        sys::BlockTable* floor = CurrentFloorForWrite(*transaction);
        for (RebarEntityList* list :
             {&outputs.bars, &outputs.hangers, &outputs.ties, &outputs.rings, &outputs.spacers})
            AddToBeam(*this, *list, *transaction, floor);
    }
    if (!rebarIds.empty()) ApplyDisplayDefaults(kBeamColourComputed);
    if (IsCalcIncomplete()) ApplyDisplayDefaults(kBeamColourError);
}

} // namespace korvath
