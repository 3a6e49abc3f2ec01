// Kind tests the database makes on the objects it stores, by class name so that plug-in
// classes pass them, and the casts they allow.
#pragma once

#include <string>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {

inline bool IsEntityObject(const HandledObject* o) {
    return o && o->IsKindOfName("Entity");
}

// A member that owns and computes bars.
inline bool IsRebarOwner(const HandledObject* o) {
    return o && o->IsKindOfName("ZrRebarOwner");
}

inline bool IsBar(const HandledObject* o) {
    return o && o->IsKindOf(&ZrRebar::ClassDesc);
}

inline Entity* AsEntity(HandledObject* o) {
    return IsEntityObject(o) ? static_cast<Entity*>(o) : nullptr;
}

inline ZrRebarOwner* AsRebarOwner(HandledObject* o) {
    return IsRebarOwner(o) ? static_cast<ZrRebarOwner*>(o) : nullptr;
}

// The member's label (its slot GetLabel); empty for anything else.
inline std::wstring OwnerLabel(const HandledObject* o) {
    std::wstring label;
    if (IsRebarOwner(o))
        static_cast<const ZrRebarOwner*>(o)->GetLabel(&label);
    return label;
}

} // namespace sys
