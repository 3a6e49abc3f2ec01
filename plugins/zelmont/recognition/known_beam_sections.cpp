/*
 * Keeps two function-static stores for a recognition run: beam sections by label, and outline
 * edges by neighbour. The section table is filled from the current floor or one member at a time,
 * and the first member with a label wins. Both stores last until cleared, so a stale table would
 * hide later changes on the floor.
 */
#include "plugins/zelmont/recognition/known_beam_sections.h"

#include <algorithm>
#include <string_view>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"

namespace zelmont {

namespace {

// The key is the neighbour's address, so an entry holds only while that neighbour lives; a new one
// at the same address would get the old edges.
std::map<const BeamFormNeighbour*, std::vector<BeamFormEdge>>& OutlineCache() {
    static std::map<const BeamFormNeighbour*, std::vector<BeamFormEdge>> cache;
    return cache;
}

std::wstring LabelOf(const ZrdMBFouces& member) {
    std::wstring label;
    member.GetLabel(&label);
    return label;
}

} // namespace

std::vector<KnownBeamSection>& KnownBeamSections() {
    static std::vector<KnownBeamSection> table;
    return table;
}

void LoadKnownBeamSections() {
    // One remembered section is enough to keep the floor from being read.
    if (!KnownBeamSections().empty()) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const auto* member = dynamic_cast<const ZrdMBFouces*>(database->GetObject(floor->EntityAt(i)));
        // The class name is compared as well because the cast also accepts derived classes.
        if (member != nullptr && std::string_view(member->ClassName()) == "ZrdMBFouces")
            RememberBeamSection(*member);
    }
}

void RememberBeamSection(const ZrdMBFouces& member) {
    std::wstring label = LabelOf(member);
    std::vector<KnownBeamSection>& table = KnownBeamSections();
    if (std::any_of(table.begin(), table.end(),
                    [&label](const KnownBeamSection& k) { return k.label == label; }))
        return;
    table.push_back({std::move(label), member.section});
}

bool LookupKnownSection(ZrdMBFouces* member) {
    const std::wstring label = LabelOf(*member);
    if (label.empty()) return false;
    for (const KnownBeamSection& k : KnownBeamSections()) {
        if (k.label != label) continue;
        // The member's section is overwritten even when the stored one is empty, so a false result
        // does not mean it is unchanged.
        member->section = k.section;
        return k.section.width != 0 && k.section.height != 0;
    }
    return false;
}

void ClearNeighbourOutlineCache() {
    OutlineCache().clear();
}

void ClearRecognitionCaches() {
    ClearBeamFormNeighbours();
    ClearNeighbourOutlineCache();
    KnownBeamSections().clear();
}

std::vector<BeamFormEdge> NeighbourOutlineEdges(const BeamFormNeighbour& neighbour) {
    auto& cache = OutlineCache();
    auto it = cache.find(&neighbour);
    if (it == cache.end()) {
        std::vector<BeamFormEdge> edges;
        EdgesFromOutline(neighbour.outline, &edges);
        it = cache.emplace(&neighbour, std::move(edges)).first;
    }
    return it->second;
}

} // namespace zelmont
