#include "plugins/gravik/bars/zsteel_classes.h"

#include <new>

namespace gravik {

#define GRAVIK_BAR_GROUP_BODY(ClassName)                                                                       \
    const sys::ClassDescriptor ClassName::ClassDesc{#ClassName, &ZSteel::ClassDesc, &ClassName::Create};       \
    sys::HandledObject* ClassName::Create() { return new (std::nothrow) ClassName(); }                         \
    sys::HandledObject* ClassName::Clone(sys::HandledObject* target) const {                                   \
        if (target == this) return target;                                                                     \
        target = CloneTarget(ClassDesc, target);                                                               \
        sys::Entity::Clone(target);                                                                            \
        static_cast<ClassName*>(target)->AssignFields(*this);                                                  \
        return target;                                                                                         \
    }

GRAVIK_BAR_GROUP_BODY(ZDJSteel)
GRAVIK_BAR_GROUP_BODY(ZMJSteel)
GRAVIK_BAR_GROUP_BODY(ZGJSteel)
GRAVIK_BAR_GROUP_BODY(ZFBJSteel)
GRAVIK_BAR_GROUP_BODY(ZJQJSteel)

#undef GRAVIK_BAR_GROUP_BODY

} // namespace gravik
