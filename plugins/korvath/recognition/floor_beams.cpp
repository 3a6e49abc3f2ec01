// The recogniser's list of the floor's beams: those on the floor when the run starts, and each
// beam the run adds, read back from the floor.
#include <cstring>
#include <memory>

#include "plugins/korvath/recognition/beam_recognizer.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

sys::BlockTable* BeamRecognizer::OpenFloorBlock() const {
    if (transaction == nullptr) return nullptr;
    sys::Database* database = sys::OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    if (floorId == 0) return nullptr;
    return dynamic_cast<sys::BlockTable*>(transaction->GetObject(floorId, false));
}

void BeamRecognizer::AddExistingBeam(sys::Entity* beam, bool isNew) {
    ExistingBeam entry{isNew, std::make_unique<BeamSupport>()};
    GatherBeamSupports(entry.support.get(), beam, 0, false, false);
    beams.push_back(std::move(entry));
}

void BeamRecognizer::ListFloorBeams() {
    const sys::BlockTable* floor = OpenFloorBlock();
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = dynamic_cast<sys::Entity*>(transaction->GetObject(floor->EntityAt(i), false));
        const char* className = entity != nullptr ? entity->ClassName() : nullptr;
        if (className != nullptr && std::strcmp(className, "ZrdFoucs") == 0) AddExistingBeam(entity, false);
    }
}

} // namespace korvath
