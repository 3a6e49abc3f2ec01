/*
 * Finds the members of one floor that draw formwork but have neither formulas nor a calculation
 * record. Lookups by id and the object's own flags sort out most work first, so that HasFormwork,
 * which has to collect the member's faces, runs last.
 */
#include "host/quantity/formwork/unmeasured_members.h"

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

// Whether the member draws any formwork face: members without (free bars, bar groups) are
// never in a report, calculated or not.
bool HasFormwork(sys::Entity& entity) {
    sys::MoldCollector collector(0);
    try {
        collector.AddEntity(&entity);
    } catch (...) {
        // A member that throws while being collected counts as having no formwork, so it cannot
        // end the whole listing.
        return false;
    }
    return !collector.Members().empty();
}

} // namespace

std::vector<std::uint64_t> UnmeasuredMembers(sys::InDatabase& database, const sys::InBlockTable& floor,
                                             const FloorMoldData& data) {
    std::vector<std::uint64_t> out;
    for (const sys::EntityTable& entry : floor.Entries()) {
        const std::uint64_t id = entry.handle;
        if (data.members.count(id) || data.calculation.members.count(id)) continue;
        sys::HandledObject* object = database.Lookup(id);
        // The kind test must precede the static_cast below, which checks nothing itself.
        if (!object || object->IsErased() || !object->IsKindOfName("ZrRebarOwner")) continue;
        auto* member = static_cast<sys::ZrRebarOwner*>(object);
        if (member->IsCalcExcluded()) continue;
        if (sys::Entity* entity = sys::AsEntity(object); entity && HasFormwork(*entity)) out.push_back(id);
    }
    return out;
}
