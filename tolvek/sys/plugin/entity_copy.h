// EqualAs: the opening that every plug-in entity's IsEqual repeats (their Clones open through
// CloneWith, tolvek/sys/entity/entity_clone.h).
#pragma once

#include "tolvek/sys/entity/entity.h"

namespace sys {

// IsEqual of `self`: false for null, true for `self` itself, false for another kind or a
// differing entity part, else what `same` says of the other as T.
template <class T, class Same> bool EqualAs(const T* self, const HandledObject* other, Same same) {
    if (other == nullptr) return false;
    if (other == self) return true;
    if (!other->IsKindOf(&T::ClassDesc) || !self->Entity::IsEqual(other)) return false;
    return same(*static_cast<const T*>(other));
}

} // namespace sys
