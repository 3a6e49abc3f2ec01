// CloneTargetOf and EqualAs: the opening that every plug-in entity's Clone and IsEqual repeat,
// for the classes that name themselves in their refusal ("ZrdPile err !").
#pragma once

#include <new>

#include "tolvek/sys/entity/entity.h"

namespace sys {

// The object a Clone of `self` copies into: null when the target is `self` (nothing to copy;
// Clone answers the target), a new T for a null target (std::bad_alloc when none can be made),
// else the target as T. A target of another kind throws `refusal`.
template <class T> T* CloneTargetOf(const T* self, HandledObject*& target, const char* refusal) {
    if (target == self) return nullptr;
    if (target != nullptr && !target->IsKindOf(&T::ClassDesc)) throw refusal;
    if (target == nullptr) {
        target = T::Create();
        if (target == nullptr) throw std::bad_alloc();
    }
    return static_cast<T*>(target);
}

// IsEqual of `self`: false for null, true for `self` itself, false for another kind or a
// differing entity part, else what `same` says of the other as T.
template <class T, class Same> bool EqualAs(const T* self, const HandledObject* other, Same same) {
    if (other == nullptr) return false;
    if (other == self) return true;
    if (!other->IsKindOf(&T::ClassDesc) || !self->Entity::IsEqual(other)) return false;
    return same(*static_cast<const T*>(other));
}

} // namespace sys
