// sys::BlockTable: a floor (a block of the database) as the plug-ins see it.
//
// The table continues sys::HandledObject's eight operations (ClassName, GetProperty,
// GetClassDesc, destructor, Clone, IsEqual, Write, Read) with slots 8-11 below; the order
// is binding across modules. The interface reports the root descriptor; the host's floor
// class (sys::InBlockTable) reports its own.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

class Entity;

class BlockTable : public HandledObject {
public:
    // 8: the number of entries of the floor's entity list.
    virtual std::int32_t EntityCount() const = 0;
    // 9: appends a stored entity to the floor (block id, current layer, entry) and returns
    // its handle; throws "err" for an entity without a handle or one the database lacks.
    virtual std::uint64_t AppendEntity(Entity* entity) = 0;
    // 10: the handle of entry n; 0 <= n < EntityCount() is the caller's duty.
    virtual std::uint64_t EntityAt(std::int32_t n) const = 0;
    // 11: the handle of the building that holds the floor; 0 without one.
    virtual std::uint64_t BuildingId() const = 0;
};

} // namespace sys
