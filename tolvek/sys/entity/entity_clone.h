// CloneWith: the whole Clone of an entity class whose copy is the entity fields and then its
// own (the classes between it and Entity add nothing a copy must take), which every such class
// would otherwise open with the same lines.
#pragma once

#include <memory>

#include "tolvek/sys/entity/entity.h"

namespace sys {

// `self` as its own target is answered as it is. Otherwise a target of another kind than T
// throws `refusal`, a null target becomes a new T made by T's factory (none made throws "err",
// as Entity::CloneTarget does), the entity fields are copied, and copyFields(T&) copies T's
// own. A target made here is deleted again when copyFields throws.
template <class T, class CopyFields>
HandledObject* CloneWith(const T& self, HandledObject* target, const char* refusal, CopyFields copyFields) {
    if (target == &self) return target;
    if (target != nullptr && !target->IsKindOf(&T::ClassDesc)) throw refusal;
    std::unique_ptr<HandledObject> made;
    if (target == nullptr) {
        if (T::ClassDesc.factory != nullptr) made.reset(T::ClassDesc.factory());
        if (made == nullptr) throw "err";
        target = made.get();
    }
    self.Entity::Clone(target);
    copyFields(*static_cast<T*>(target));
    made.release();
    return target;
}

// The same with the refusal Entity::CloneTarget gives, "err".
template <class T, class CopyFields>
HandledObject* CloneWith(const T& self, HandledObject* target, CopyFields copyFields) {
    return CloneWith(self, target, "err", copyFields);
}

} // namespace sys
