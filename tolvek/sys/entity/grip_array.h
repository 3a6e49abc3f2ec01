// sys::GripArray: the sink into which an entity adds its grips (the document's grip list
// implements it).
#pragma once

#include <memory>

#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// The list's record of one grip; its layout belongs to the grip list.
struct GripRecord;

// Two operations in their binding order.
class GripArray {
public:
    // 0: makes a grip at the position with the entity's own index and appends it.
    virtual GripRecord* AddGrip(const Point3d& position, int index) = 0;
    // 1: appends a grip the caller made; the list takes it over. The ints are not used.
    virtual GripRecord* AddReadyGrip(Grip* grip, int index, int unused) = 0;

    GripRecord* Add(const Point3d& position, int index) { return AddGrip(position, index); }
    GripRecord* Add(std::unique_ptr<Grip> grip) { return AddReadyGrip(grip.release(), 0, 0); }

protected:
    ~GripArray() = default;
};

} // namespace sys
