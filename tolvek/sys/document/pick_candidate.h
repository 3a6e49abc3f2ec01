// The candidate filter of the document's floor walks (picks, snaps and edge searches).
#pragma once

#include <cstdint>

#include "tolvek/sys/db/entity_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

// The entry's entity when it takes part: live, not hidden, and on a layer the database's
// layer filter shows (layers 1 to 19 only on their own; 0 and 20 and above always).
inline Entity* PickCandidate(InDatabase& database, const EntityTable& entry, std::int64_t layerFilter) {
    if (entry.flags & kEntryHidden) return nullptr;
    HandledObject* object = database.GetObject(entry.handle);
    if (!object || !object->IsKindOf(&Entity::ClassDesc)) return nullptr;
    auto* entity = static_cast<Entity*>(object);
    const int layer = entity->Layer();
    if (layerFilter != 0 && layer >= 1 && layer <= 19 && layer != layerFilter) return nullptr;
    return entity;
}

} // namespace sys
