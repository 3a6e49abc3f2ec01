// STUB: see pending_wall_members.h.
#include "plugins/durvane/wall/pending_wall_members.h"

#include <new>

namespace durvane {

template <class Base> sys::HandledObject* PendingMember<Base>::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    // The target is made from the virtual class descriptor, so it has the derived member's class;
    // the cast below relies on that.
    target = sys::Entity::CloneTarget(*this->GetClassDesc(), target);
    sys::Entity::Clone(target);
    static_cast<PendingMember*>(target)->record = record;
    return target;
}

template <class Base> bool PendingMember<Base>::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    // The class is checked before the cast, since another kind of object has no record to compare.
    if (other == nullptr || !other->IsKindOf(this->GetClassDesc()) || !sys::Entity::IsEqual(other)) return false;
    return record == static_cast<const PendingMember*>(other)->record;
}

// The template's bodies are in this source file, so a base used elsewhere must be instantiated
// here to link.
template class PendingMember<sys::ZrRebarOwner>;

const sys::ClassDescriptor ErCiCGGQiangGj::ClassDesc{"ErCiCGGQiangGj", &sys::ZrRebarOwner::ClassDesc,
                                                     &ErCiCGGQiangGj::Create};

sys::HandledObject* ErCiCGGQiangGj::Create() {
    // A failed allocation gives null instead of an exception.
    return new (std::nothrow) ErCiCGGQiangGj();
}

} // namespace durvane
