/*
 * Keeps the toggles and patterns in function-local statics handed out by reference, so a caller's
 * change is seen by later callers.
 */
#include "plugins/nostrel/common/module_state.h"

namespace nostrel {

DisplayToggles& ModuleDisplayToggles() {
    static DisplayToggles toggles;
    return toggles;
}

void ResetTogglesForProject() {
    // The name toggles and SolidDynamic also carry over.
    DisplayToggles& t = ModuleDisplayToggles();
    t.RebarX = 1;
    t.RebarY = 1;
    t.RebarOther = 1;
    t.RaftTieBars = 0;
    t.RaftChairs = 0;
}

std::wstring& RaftNumberPattern() {
    static std::wstring pattern = L"1+#";
    return pattern;
}

std::wstring& SolidNamePattern() {
    static std::wstring pattern = L"JCTong1+";
    return pattern;
}

} // namespace nostrel
