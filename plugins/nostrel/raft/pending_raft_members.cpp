// STUB: see pending_raft_members.h.
#include "plugins/nostrel/raft/pending_raft_members.h"

#include <new>

namespace nostrel {

template <class Base> sys::HandledObject* PendingRaftClass<Base>::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    // The target comes from this object's own class descriptor, which is what the cast below
    // relies on.
    target = sys::Entity::CloneTarget(*this->GetClassDesc(), target);
    if (target == nullptr) return nullptr;
    sys::Entity::Clone(target);
    static_cast<PendingRaftClass*>(target)->record = record;
    return target;
}

template <class Base> bool PendingRaftClass<Base>::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    // The class test must come before the cast that reads the other record.
    if (other == nullptr || !other->IsKindOf(this->GetClassDesc()) || !sys::Entity::IsEqual(other)) return false;
    return record == static_cast<const PendingRaftClass*>(other)->record;
}

// The member templates are defined in this source file only, so each base in use needs its
// instantiation here.
template class PendingRaftClass<ZrdBase>;
template class PendingRaftClass<sys::ZrRebarOwner>;

// The class name becomes the registered name, so renaming a class changes it. Create returns null
// when memory runs out.
#define NOSTREL_PENDING_CLASS_DEFINE(Name, Parent)                                             \
    const sys::ClassDescriptor Name::ClassDesc{#Name, &Parent::ClassDesc, &Name::Create};      \
    sys::HandledObject* Name::Create() { return new (std::nothrow) Name(); }

NOSTREL_PENDING_CLASS_DEFINE(ZrdBaseSolid, sys::ZrRebarOwner)

} // namespace nostrel
