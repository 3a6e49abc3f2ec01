// sys::LayerTable: the database's layer table as an interface, a stored list of handles.
//
// The table continues sys::HandledObject's eight operations (ClassName, GetProperty,
// GetClassDesc, destructor, Clone, IsEqual, Write, Read) with slots 8-10 below; the order
// is binding across modules.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

class LayerTable : public HandledObject {
public:
    // 8: the number of handles.
    virtual std::int32_t Count() const = 0;
    // 9: appends the object's handle; throws "err" for an object without a handle.
    virtual void Add(HandledObject* object) = 0;
    // 10: the n-th handle; 0 <= n < Count() is the caller's duty.
    virtual std::uint64_t At(std::int32_t n) const = 0;
};

} // namespace sys
