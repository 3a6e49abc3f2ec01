// Rebar-owner operations of the beam: its calculation in the host's batch, its rebar lists,
// its label and its concrete grade.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"
#include "plugins/korvath/beamcalc/run_beam_calculation.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "plugins/korvath/rules/batch_rules.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {

namespace {

// The current floor for writing through the transaction; null without one.
sys::BlockTable* CurrentFloorForWrite(sys::Transaction& transaction) {
    sys::Database* database = OpenDatabase();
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

// The editor works on a clone with its own calculation context; the stored beam changes only
// when the user saves, inside the form's own transaction.
void ZrdFoucs::OpenEditor() {
    sys::Application* app = sys::AppInstance();
    if (app != nullptr && (app->GetEditionTag() & 0xFF) == 'm') return; // the formwork edition has no bars
    sys::Document* document = OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    // A beam that cites another and has no bars of its own edits the cited beam's bars; one
    // hop only, so that two beams citing each other cannot loop.
    ZrdFoucs* edited = this;
    if (rebarIds.empty() && citedBeamId != 0) {
        edited = dynamic_cast<ZrdFoucs*>(transaction->GetObject(citedBeamId, false));
        if (edited == nullptr) {
            transaction->Commit();
            return;
        }
    }
    PrepareRoofCache(edited, 0);
    transaction->Commit();
    LoadBarLengthModulus();
    std::unique_ptr<ZrdFoucs> workingCopy(static_cast<ZrdFoucs*>(edited->Clone(nullptr)));
    if (workingCopy == nullptr) return;
    // The floor's partitions go with the context: the editor's recalculation and its
    // write-back group the bars by them, as the calculation does.
    BeamCalcContext context(workingCopy.get(), nullptr, ModuleBeamSettings().continuityFlags, nullptr,
                            CurrentFloorPartitions());
    if (sys::Document* document = OpenDocument()) document->GetPartitionEdges(0, &context.partitionEdges);
    BeamEditForm form(&context, workingCopy.get(), edited->Handle());
    editor->ShowDialog(&form);
}

void ZrdFoucs::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                            sys::PartitionObj* partitions, int startTick) {
    // The host hands the partitions over only when the floor has them; the shared edges add
    // nothing that the partitions do not answer.
    (void)edges;
    if (IsLocked()) return;
    BeamCalcOutputs outputs;
    BeamsCalculatedAhead* ahead = OpenCalculationBatch();
    if (ahead == nullptr) {
        PrepareRoofCache(this, startTick);
        CalculateRebar(partitions, outputs);
    } else if (!ahead->Take(this, outputs)) {
        CalculateRebar(partitions, outputs, &ahead->CachesAtTurn(this, startTick), &ahead->Rules());
    }
    StoreRebar(transaction, outputs);
}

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

int ZrdFoucs::CollectRebar(sys::HandledTableOnlyAdd* list, int option) {
    (void)option;
    // A beam without rebar of its own lists the beam it cites. The citations are followed
    // with a record of the beams passed, so that beams citing each other round a circle end
    // with nothing rather than never.
    const ZrdFoucs* source = this;
    std::vector<const ZrdFoucs*> passed;
    while (source->rebarIds.empty() && source->citedBeamId != 0) {
        passed.push_back(source);
        sys::Database* database = OpenDatabase();
        sys::HandledObject* cited = database != nullptr ? database->GetObject(source->citedBeamId) : nullptr;
        if (cited == nullptr || !cited->IsKindOfName("ZrdFoucs")) return 0;
        source = static_cast<const ZrdFoucs*>(cited);
        if (std::find(passed.begin(), passed.end(), source) != passed.end()) return 0;
    }
    if (list != nullptr) {
        for (std::uint64_t id : source->rebarIds)
            list->AddRebarId(id);
    }
    return static_cast<int>(source->rebarIds.size());
}

void ZrdFoucs::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    dimensionLines.clear();
    ApplyDisplayDefaults(kBeamColourDefault);
    shapeMode = 0;
    rebarIds.clear();
    citingBeamIds.clear();
    citedBeamId = 0;
}

void ZrdFoucs::EraseRebar(sys::Transaction* transaction) {
    std::vector<std::uint64_t> old;
    ClearRebar(&old);
    if (transaction != nullptr && !old.empty())
        EraseEntities(old.data(), static_cast<int>(old.size()), transaction);
}

void ZrdFoucs::GetLabel(std::wstring* out) const {
    if (out == nullptr) return;
    *out = number;
    if (!number.empty()) *out += L' ';
    *out += notation.NameText;
    LoadBarLengthModulus();
}

int ZrdFoucs::ConcreteGrade() const {
    if (concreteGrade != 0) return concreteGrade;
    return FloorConcreteGrade(BlockId(), IsFoundationBeam() ? kFamilyFoundation : kFamilyBeam);
}

int ZrdFoucs::SupportedEdits() const {
    return kEditAddGrip;
}

} // namespace korvath
