// Rebar-owner operations of the beam: its rebar lists, its label and its concrete grade (its
// calculation in the host's batch is beamcalc/zrd_foucs_calculation.cpp, its editor
// editor/zrd_foucs_open_editor.cpp).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/rebar_in_partition.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {

int ZrdFoucs::CollectRebar(sys::HandledTableOnlyAdd* list, int /*option*/, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

const ZrdFoucs* ZrdFoucs::RebarSource() const {
    // A beam without rebar of its own stands for the beam it cites. The citations are
    // followed with a record of the beams passed, so that beams citing each other round a
    // circle end with nothing rather than never.
    const ZrdFoucs* source = this;
    std::vector<const ZrdFoucs*> passed;
    while (source->rebarIds.empty() && source->citedBeamId != 0) {
        passed.push_back(source);
        sys::Database* database = sys::OpenDatabase();
        sys::HandledObject* cited = database != nullptr ? database->GetObject(source->citedBeamId) : nullptr;
        if (cited == nullptr || !cited->IsKindOfName("ZrdFoucs")) return nullptr;
        source = static_cast<const ZrdFoucs*>(cited);
        if (std::find(passed.begin(), passed.end(), source) != passed.end()) return nullptr;
    }
    return source;
}

int ZrdFoucs::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    const ZrdFoucs* source = RebarSource();
    if (source == nullptr) return 0;
    // The list's partition 0 shows every partition.
    if (partition == nullptr || partition->Selected() == 0) {
        if (list != nullptr) {
            for (std::uint64_t id : source->rebarIds)
                list->AddRebarId(id);
        }
        return static_cast<int>(source->rebarIds.size());
    }
    // The frame of the beam whose rebar it is, taken once for all its entities.
    BeamPlanFrame frame;
    if (!source->spans.empty() && !source->spans.front().centreLine.empty())
        frame.origin = source->spans.front().centreLine.front().point;
    source->ReferenceDirection(&frame.direction);
    sys::Database* database = sys::OpenDatabase();
    int added = 0;
    for (std::uint64_t id : source->rebarIds) {
        const sys::HandledObject* object = database != nullptr ? database->GetObject(id) : nullptr;
        if (object == nullptr || !RebarLiesIn(*object, *partition, frame)) continue;
        if (list != nullptr) list->AddRebarId(id);
        ++added;
    }
    return added;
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
