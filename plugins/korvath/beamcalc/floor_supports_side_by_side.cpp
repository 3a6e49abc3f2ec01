#include "plugins/korvath/beamcalc/floor_supports_side_by_side.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/claims_side_by_side.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// Members handed to a thread at a time: a record costs a microsecond or a few, so a claim per
// member would make the shared counter the hot spot.
constexpr std::size_t kFloorSupportsClaim = 16;
// Members per thread at the least: starting a thread costs as much as some dozens of records,
// so a small floor's records are gathered on fewer threads than it may use.
constexpr std::size_t kFloorSupportsPerThread = 128;

struct FloorSupportMember {
    sys::Entity* entity = nullptr;
    bool sameFloor = false;
    bool upper = false;
};

// The classes whose answers to the gathering's questions were read for what they write: the
// beam class itself (another module's object carrying its name, or a class derived from it, is
// gathered with the others), and the column, a floor's most numerous support, whose class no
// other class carries the name of or derives from, and whose answers (its plan and solid boxes,
// levels, outline at a level, flags and grade) read only its own fields and its floor's record.
bool FloorSupportSideBySide(const sys::Entity& entity) {
    if (typeid(entity) == typeid(ZrdFoucs)) return true;
    const char* name = entity.ClassName();
    return name != nullptr && std::strcmp(name, "CZhuGouJian") == 0;
}

std::unique_ptr<BeamSupport> GatherFloorSupport(const FloorSupportMember& member, int height) {
    auto record = std::make_unique<BeamSupport>();
    GatherBeamSupports(record.get(), member.entity, height, member.sameFloor, true);
    if (member.upper) record->upperMember = true;
    return record;
}

} // namespace

void CollectFloorSupportsSideBySide(BeamSupportList* out, int flags, unsigned threads) {
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || out == nullptr) return;
    const int height = FloorElevation(0);
    std::vector<const char*> names(BeamSupportClassNames().begin(), BeamSupportClassNames().end());
    if ((flags & kSupportsSecondaryWalls) != 0)
        names.insert(names.end(), SecondaryWallClassNames().begin(), SecondaryWallClassNames().end());

    TransactionScope scope(nullptr);
    const std::uint64_t current = database->CurrentFloorId();
    std::vector<FloorSupportMember> members;
    const auto walk = [&](std::uint64_t floorId, bool sameFloor, bool upper) {
        std::vector<sys::Entity*> entities;
        CollectEntitiesByClass(false, names, scope.Get(), &entities, nullptr, floorId);
        for (sys::Entity* entity : entities)
            if (entity != nullptr) members.push_back({entity, sameFloor, upper});
    };
    if ((flags & kSupportsCurrentFloor) != 0) walk(current, true, false);
    if ((flags & kSupportsFloorAbove) != 0) walk(database->NextFloorId(current), false, true);
    if ((flags & kSupportsFloorBelow) != 0) walk(database->PreviousFloorId(current), false, false);

    // Filled in place, each record by one thread, and appended whole: a failure leaves `out`
    // as it was.
    BeamSupportList records(members.size());
    std::vector<std::size_t> sideBySide;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (FloorSupportSideBySide(*members[i].entity))
            sideBySide.push_back(i);
        else
            records[i] = GatherFloorSupport(members[i], height);
    }

    ClaimSideBySide(
        sideBySide.size(), threads, kFloorSupportsClaim, kFloorSupportsPerThread,
        [&](std::size_t k) { records[sideBySide[k]] = GatherFloorSupport(members[sideBySide[k]], height); },
        [] {});
    out->reserve(out->size() + records.size());
    for (std::unique_ptr<BeamSupport>& record : records)
        out->push_back(std::move(record));
}

} // namespace korvath
