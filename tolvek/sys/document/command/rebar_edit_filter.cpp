// The selection filters of the rebar editing commands.
#include "tolvek/sys/document/command/rebar_edit_filter.h"

#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {

namespace {

template <int Bit> bool AcceptsEdit(Entity* entity) {
    const ZrRebarOwner* member = AsRebarOwner(entity);
    return member && !member->IsLocked() && (member->SupportedEdits() & Bit) != 0;
}

bool AcceptsAddGrip(Entity* entity) {
    return AcceptsEdit<ZrRebarOwner::kEditAddGrip>(entity) ||
           (entity && entity->IsKindOfName("ZrMoldPolyline"));
}

template <int Bit> PromptFilter FilterOf() {
    static const char* const filter[] = {"function", FilterEntryOf(&AcceptsEdit<Bit>), nullptr};
    return filter;
}

} // namespace

PromptFilter RebarEditFilter(int bit) {
    switch (bit) {
    case ZrRebarOwner::kEditExtend:
        return FilterOf<ZrRebarOwner::kEditExtend>();
    case ZrRebarOwner::kEditBreak:
        return FilterOf<ZrRebarOwner::kEditBreak>();
    case ZrRebarOwner::kEditJoin:
        return FilterOf<ZrRebarOwner::kEditJoin>();
    case ZrRebarOwner::kEditExplode:
        return FilterOf<ZrRebarOwner::kEditExplode>();
    case ZrRebarOwner::kEditMerge:
        return FilterOf<ZrRebarOwner::kEditMerge>();
    case ZrRebarOwner::kEditCombine:
        return FilterOf<ZrRebarOwner::kEditCombine>();
    case ZrRebarOwner::kEditSetEnd:
        return FilterOf<ZrRebarOwner::kEditSetEnd>();
    case ZrRebarOwner::kEditAddGrip:
        return FilterOf<ZrRebarOwner::kEditAddGrip>();
    case ZrRebarOwner::kEditNumber:
        return FilterOf<ZrRebarOwner::kEditNumber>();
    default:
        return nullptr;
    }
}

PromptFilter AddGripFilter() {
    static const char* const filter[] = {"function", FilterEntryOf(&AcceptsAddGrip), nullptr};
    return filter;
}

} // namespace sys
