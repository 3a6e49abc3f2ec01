#include "plugins/korvath/beamcalc/floor_supports_side_by_side.h"

#include <cstddef>
#include <cstdint>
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

// Beams handed to a thread at a time: a beam's record costs some microseconds, so a claim
// per beam would make the shared counter the hot spot.
constexpr std::size_t kFloorSupportsClaim = 16;
// Beams per thread at the least: starting a thread costs as much as the records of some
// dozens of beams, so a small floor's records are gathered on fewer threads than it may use.
constexpr std::size_t kFloorSupportsPerThread = 128;

struct FloorSupportMember {
    sys::Entity* entity = nullptr;
    bool sameFloor = false;
    bool upper = false;
};

// Only the beam class itself was checked for what its answers write: another module's
// object carrying the name, or a class derived from it, is gathered with the others.
bool FloorSupportIsBeam(const sys::Entity& entity) { return typeid(entity) == typeid(ZrdFoucs); }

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
    std::vector<std::size_t> beams;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (FloorSupportIsBeam(*members[i].entity))
            beams.push_back(i);
        else
            records[i] = GatherFloorSupport(members[i], height);
    }

    ClaimSideBySide(
        beams.size(), threads, kFloorSupportsClaim, kFloorSupportsPerThread,
        [&](std::size_t k) { records[beams[k]] = GatherFloorSupport(members[beams[k]], height); }, [] {});
    out->reserve(out->size() + records.size());
    for (std::unique_ptr<BeamSupport>& record : records)
        out->push_back(std::move(record));
}

} // namespace korvath
