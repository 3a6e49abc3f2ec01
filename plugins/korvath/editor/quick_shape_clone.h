// CloneQuickShape: the Clone of an editor canvas item, which every item kind would otherwise
// open with the same lines (a new item or the target as this kind, then its own state).
#pragma once

#include <memory>

#include "tolvek/sys/quick/quick_shape.h"

namespace korvath {

// A null target becomes a new T, and a target of T's kind is itself; copyFields(T&) then copies
// the item's state into it. A target of another kind is answered with null and left as it is.
// An item made here is deleted again when copyFields throws.
template <class T, class CopyFields>
sys::QuickDraw::IShape* CloneQuickShape(sys::QuickDraw::IShape* target, CopyFields copyFields) {
    if (target != nullptr) {
        T* copy = dynamic_cast<T*>(target);
        if (copy != nullptr) copyFields(*copy);
        return copy;
    }
    auto made = std::make_unique<T>();
    copyFields(*made);
    return made.release();
}

} // namespace korvath
