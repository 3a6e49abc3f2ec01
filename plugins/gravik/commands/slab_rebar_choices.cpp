/*
 * Keeps the rebar choices and options as function-local statics, made at the first call and shared
 * by every caller through the returned reference.
 */
#include "plugins/gravik/commands/slab_rebar_choices.h"

namespace gravik {

SlabRebarChoices& ModuleSlabRebarChoices() {
    static SlabRebarChoices choices;
    return choices;
}

SlabRebarOptions& ModuleSlabRebarOptions() {
    static SlabRebarOptions options;
    return options;
}

int TopBarLengthRef(const std::wstring& text) {
    if (text == L"到支座中") return 0;
    if (text == L"钢筋长") return 2;
    return 1;
}

} // namespace gravik
