// sys::BuildingTable: a building as the plug-ins see it (through Database::GetBuilding).
//
// Slot order binding (slot n is the n-th virtual operation); no virtual destructor.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

class BuildingTable {
public:
    virtual std::uint64_t BuildingId() = 0;          // 0: the building's own handle
    virtual const wchar_t* Name() = 0;               // 1
    virtual std::int32_t FloorCount() = 0;           // 2
    virtual std::uint64_t FloorIdAt(std::int32_t n) = 0; // 3: 0 <= n < FloorCount() is the caller's duty
    // 4: handle 0 (or an object that is neither a building nor a floor): the building's
    // placement on the site; a building or a floor (of a building): this building's
    // coordinates mapped into that building's.
    virtual void GetTransform(std::uint64_t handle, Matrix44* out) = 0;

protected:
    ~BuildingTable() = default;
};

} // namespace sys
