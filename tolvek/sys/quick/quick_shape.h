// sys::QuickDraw::IShape: an item of the quick sketch canvas, as far as the host's in-place
// text box calls it back.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {

// Items are implemented in plug-ins and called from the host, so the slot order is binding.
// The host calls only Draw and SetText (from the text box); the other slots are declared so
// that the table is whole. The canvas deletes items through the virtual destructor.
class QuickDraw::IShape {
public:
    virtual ~IShape() = default;
    // With a null target a new copy; else this item's state copied into the target.
    virtual IShape* Clone(IShape* /*target*/) { return nullptr; }
    virtual void Draw(IRender* renderer, bool highlighted) = 0;
    virtual void GetGrips(IGripList* /*grips*/) {}
    virtual void MoveGrip(void* /*gripData*/, const Point2d& /*delta*/, const wchar_t* /*text*/,
                          int /*textLength*/, QuickDraw* /*canvas*/) {}
    // Stores an edited text; the key is the one under which the item drew it (SetTextKey).
    virtual void SetText(std::uint64_t /*textKey*/, const wchar_t* /*text*/, unsigned /*length*/,
                         QuickDraw* /*canvas*/) {}
    virtual void TransformBy(const Matrix44& /*m*/, QuickDraw* /*canvas*/) {}
    virtual bool IsDraggable() { return false; }
    virtual void ConstrainDrag(Point2d& /*delta*/, const Point2d& /*start*/) {}
    virtual bool OnDoubleClick(const Point2d& /*world*/, QuickDraw* /*canvas*/) { return false; }
};

} // namespace sys
