// Copies of entities placed as new entities.
#include "tolvek/sys/document/command/entity_copies.h"

#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/serialised_copy.h"

namespace sys {

std::unique_ptr<Entity> SerialisedEntityCopy(const Entity& entity) {
    std::unique_ptr<HandledObject> clone(CloneBySerialising(&entity, nullptr));
    if (Entity* copy = AsEntity(clone.get())) {
        clone.release();
        return std::unique_ptr<Entity>(copy);
    }
    return nullptr;
}

void ForgetBars(HandledObject& object) {
    if (ZrRebarOwner* member = AsRebarOwner(&object)) {
        member->ClearRebar(nullptr);
        member->SetLocked(false);
    }
}

std::unique_ptr<Entity> CopyForPlacement(const Entity& entity) {
    std::unique_ptr<Entity> copy = SerialisedEntityCopy(entity);
    if (copy) ForgetBars(*copy);
    return copy;
}

} // namespace sys
