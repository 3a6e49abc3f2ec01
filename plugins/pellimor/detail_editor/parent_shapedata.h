// Parent_Shapedata: the canvas side of every editable detail shape. Each shape is at the
// same time the detail record it stands for (its second base), so that the canvas edits
// the record in place and the saver copies it back out.
#pragma once

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace sys {
class VectorImage;
}

namespace pellimor {

class DaYang_Quick;

class Parent_Shapedata : public sys::QuickDraw::IShape {
public:
    Parent_Shapedata() = default;
    Parent_Shapedata(const Parent_Shapedata&) = default;
    Parent_Shapedata& operator=(const Parent_Shapedata&) = default;

    // The detail item's type code; -1 for the base.
    virtual int ItemType() const { return -1; }
    // Records the shape into a member drawing's vector picture; the base records nothing.
    virtual void AddToImage(sys::VectorImage* /*image*/) {}

    // The canvas that holds the shape; not owned.
    DaYang_Quick* ownerDrawing = nullptr;
};

// The canvas's Clone for a shape class: into target when it is one of the same class, else
// into a new shape, which the canvas takes over (its undo records delete it).
template <typename Shape> sys::QuickDraw::IShape* CloneShape(const Shape& self, sys::QuickDraw::IShape* target) {
    if (target != nullptr) {
        Shape* same = dynamic_cast<Shape*>(target);
        if (same == nullptr)
            return nullptr;
        *same = self;
        return same;
    }
    return new Shape(self);
}

} // namespace pellimor
