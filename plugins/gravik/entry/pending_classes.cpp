// STUB: see pending_classes.h; replaced class by class as their own work lands.
#include "plugins/gravik/entry/pending_classes.h"

#include <new>

namespace gravik {

template <typename Base> sys::HandledObject* PendingSlabClass<Base>::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = sys::Entity::CloneTarget(*this->GetClassDesc(), target);
    sys::Entity::Clone(target);
    static_cast<PendingSlabClass*>(target)->record = record;
    return target;
}

template <typename Base> bool PendingSlabClass<Base>::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    if (other == nullptr || !other->IsKindOf(this->GetClassDesc()) || !sys::Entity::IsEqual(other)) return false;
    return record == static_cast<const PendingSlabClass*>(other)->record;
}

template class PendingSlabClass<sys::ZrRebar>;

#define GRAVIK_PENDING_BODY(ClassName, Parent)                                                                 \
    const sys::ClassDescriptor ClassName::ClassDesc{#ClassName, Parent, &ClassName::Create};                   \
    sys::HandledObject* ClassName::Create() { return new (std::nothrow) ClassName(); }

GRAVIK_PENDING_BODY(ZBanSteel2, &sys::ZrRebar::ClassDesc)

#undef GRAVIK_PENDING_BODY

} // namespace gravik
