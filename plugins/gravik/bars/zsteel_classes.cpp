/*
 * Defines through one macro the descriptor, factory and clone of the five stored group classes. A
 * clone copies its fields with ZSteel::AssignFields, which aims the copied runs and stirrup sets
 * at the copy.
 */
#include "plugins/gravik/bars/zsteel_classes.h"

#include <new>

#include "tolvek/sys/entity/entity_clone.h"

namespace gravik {

// The nothrow new makes Create return null when memory runs out.
#define GRAVIK_BAR_GROUP_BODY(ClassName)                                                                       \
    const sys::ClassDescriptor ClassName::ClassDesc{#ClassName, &ZSteel::ClassDesc, &ClassName::Create};       \
    sys::HandledObject* ClassName::Create() { return new (std::nothrow) ClassName(); }                         \
    sys::HandledObject* ClassName::Clone(sys::HandledObject* target) const {                                   \
        return sys::CloneWith(*this, target, [this](ClassName& copy) { copy.AssignFields(*this); });           \
    }

GRAVIK_BAR_GROUP_BODY(ZDJSteel)
GRAVIK_BAR_GROUP_BODY(ZMJSteel)
GRAVIK_BAR_GROUP_BODY(ZGJSteel)
GRAVIK_BAR_GROUP_BODY(ZFBJSteel)
GRAVIK_BAR_GROUP_BODY(ZJQJSteel)

#undef GRAVIK_BAR_GROUP_BODY

} // namespace gravik
