// STUB: see pending_members.h.
#include "plugins/haldric/pilecap/pending_members.h"

#include <new>

namespace haldric {

// Cloning an object onto itself changes nothing, and a target that can't be had gives null.
// Otherwise the entity state and the kept record are copied; the record is what Write puts out.
template <class Base> sys::HandledObject* PendingClass<Base>::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = sys::Entity::CloneTarget(*this->GetClassDesc(), target);
    if (target == nullptr) return nullptr;
    sys::Entity::Clone(target);
    static_cast<PendingClass*>(target)->record = record;
    return target;
}

template <class Base> bool PendingClass<Base>::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    // The kind check must precede the cast below.
    if (other == nullptr || !other->IsKindOf(this->GetClassDesc()) || !sys::Entity::IsEqual(other)) return false;
    return record == static_cast<const PendingClass*>(other)->record;
}

// The member bodies live in this source file, so a further base needs its own instantiation here.
template class PendingClass<sys::ZrRebar>;

// The class name is turned into the registered string, so renaming a class changes its
// registration. Create gives null when memory runs out.
#define HALDRIC_PENDING_CLASS_DEFINE(Name, Parent)                                             \
    const sys::ClassDescriptor Name::ClassDesc{#Name, &Parent::ClassDesc, &Name::Create};      \
    sys::HandledObject* Name::Create() { return new (std::nothrow) Name(); }

HALDRIC_PENDING_CLASS_DEFINE(CPDB_GangJin, sys::ZrRebar)

} // namespace haldric
